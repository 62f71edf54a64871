#!/usr/bin/env bash
# Builds the book and plays it: in a window when there is a display; without
# one, the automatic reading is played offscreen and left as a storyboard
# (frames and a contact sheet under build/storyboard).
set -euo pipefail
cd "$(dirname "$0")"
bash tools/setup-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPB_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)" --target picturebook storyboard_sheet
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec ./build/picturebook "$@"
fi
echo "No display: playing the automatic reading offscreen into a storyboard."
exec bash tools/storyboard.sh build/storyboard
