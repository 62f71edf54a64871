#!/usr/bin/env bash
# Builds everything and runs every test: a normal build, then an
# AddressSanitizer + UndefinedBehaviorSanitizer build, then the threaded
# parts' tests under ThreadSanitizer, then the asset check
# (after checking that every package they need is installed).
set -euo pipefail
cd "$(dirname "$0")"
bash tools/setup-deps.sh
# Every tool, font and library the build and the tests use is there, or the
# missing package is named now rather than deep inside a test.
bash tools/check-deps.sh
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPB_TESTS=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DPB_SANITIZE=ON -DPB_TESTS=ON >/dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"

# The threaded parts under ThreadSanitizer: the decoding pool and the texture
# store, the mixer and the sound device's thread, the queue of host input,
# and the book closed and started again while pictures decode (a few minutes).
threaded='CrossThreadQueue|DecodePool|SoundMixer|MixerAudioDevice|TextureStoreTest|Lifecycle|RestartTest|DecodeAheadInFrames|TextureLifetime'
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DPB_TSAN=ON -DPB_TESTS=ON >/dev/null
cmake --build build-tsan -j"$jobs" --target engine_tests app_tests render_tests picturebook
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build-tsan --output-on-failure -j"$jobs" -R "$threaded"
TSAN_OPTIONS=halt_on_error=1 /usr/bin/python3 tests/cli/test_cli.py build-tsan/picturebook CloseWhileDecoding

# The content: every file the screens name exists, and the generator's own tests.
/usr/bin/python3 tools/check_assets.py --expected
/usr/bin/python3 tools/check_assets.py
/usr/bin/python3 tools/check_assets.py --levels
/usr/bin/python3 -m unittest discover -s tools -p '*test*.py'
# The committed content is exactly what the generator makes (about a minute).
/usr/bin/python3 tools/gen_assets.py --check -j"$jobs"
# Each 2x picture is its 1x picture drawn finer (a second).
/usr/bin/python3 tools/gen_assets.py --check-variants -j"$jobs"

# The book in a browser: the web folder built with Emscripten, then headless
# Chromium on it, compared with the offscreen desktop renderer.
bash tools/web.sh
/usr/bin/python3 tests/web/test_web.py build-web build/picturebook
