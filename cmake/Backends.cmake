# The platform backends (GLES2 renderer, SDL2 window, input and audio) and
# what links them: the player, the render tests and the benchmark.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(GLES2 REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(MPG123 REQUIRED IMPORTED_TARGET libmpg123)

# libmpg123: MP3 files decoded into the engine's mix.
file(GLOB KITE_MPG123_SOURCES CONFIGURE_DEPENDS engine/backend/mpg123/*.cpp)
add_library(kite_mpg123 STATIC ${KITE_MPG123_SOURCES})
target_link_libraries(kite_mpg123 PUBLIC kite PkgConfig::MPG123)

# SDL: the GL surface, TrueType text, the sound device through SDL2_mixer.
file(GLOB KITE_SDL_SOURCES CONFIGURE_DEPENDS engine/backend/sdl/*.cpp)
add_library(kite_sdl STATIC ${KITE_SDL_SOURCES})
target_link_libraries(kite_sdl PUBLIC kite kite_mpg123 PkgConfig::SDL2 PkgConfig::SDL2_MIXER PkgConfig::SDL2_TTF
                      PkgConfig::FONTCONFIG PkgConfig::GLES2)

# GLES2: the renderer.
file(GLOB KITE_GLES2_SOURCES CONFIGURE_DEPENDS engine/backend/gles2/*.cpp)
add_library(kite_gles2 STATIC ${KITE_GLES2_SOURCES})
target_link_libraries(kite_gles2 PUBLIC kite kite_sdl PkgConfig::GLES2)

target_link_libraries(picturebook_desktop PUBLIC kite_gles2 kite_sdl)

if(TARGET desktop_tests)
  target_link_libraries(desktop_tests PRIVATE picturebook_desktop)
endif()

if(TARGET render_tests)
  target_link_libraries(render_tests PRIVATE kite_gles2 kite_sdl)
endif()

# The frame-time benchmark: the reference page replayed through the engine.
# It reads the workload with cJSON (libcjson-dev), and is left out without it.
pkg_check_modules(CJSON QUIET IMPORTED_TARGET libcjson)
file(GLOB BENCH_SOURCES CONFIGURE_DEPENDS bench/*.cpp)
if(BENCH_SOURCES AND CJSON_FOUND)
  add_executable(page_bench ${BENCH_SOURCES})
  target_link_libraries(page_bench PRIVATE book kite_gles2 kite_sdl PkgConfig::CJSON)
endif()

# The storyboard's contact sheet.
add_executable(storyboard_sheet tools/storyboard_sheet.cpp)
target_link_libraries(storyboard_sheet PRIVATE kite)
