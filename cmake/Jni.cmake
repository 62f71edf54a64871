# The native library as a Java VM loads it, and the tests that run it in a
# real Java VM.
