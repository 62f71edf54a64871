# The platform backends (GLES2 renderer, SDL2 window, input and audio) and
# what links them: the player and the render tests.
