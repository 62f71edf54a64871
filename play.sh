#!/usr/bin/env bash
# Builds the book and plays it.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/setup-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPB_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)" --target picturebook
mkdir -p build/play
./build/picturebook --headless --until 60 --trace build/play/trace.jsonl "$@"
echo "The run's trace is in build/play/trace.jsonl"
