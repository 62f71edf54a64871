#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the player need.
# As root it installs what is missing; otherwise it prints the one line to run.
set -euo pipefail

PACKAGES=(
  cmake g++ make pkg-config
  libpng-dev libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev libmpg123-dev
  libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libfontconfig-dev
  fonts-liberation2 openjdk-17-jdk-headless python3-pil libcjson-dev
  # the content generator and its tests: pictures, speech (festival, flite),
  # loudness, limiting and pitch moves (ffmpeg), encoding; the narration's
  # recogniser (tools/recognise_narration.py) and its pitch tracker
  fonts-quicksand fonts-comic-neue libraqm0
  festival festvox-us-slt-hts flite sox libsox-fmt-mp3 lame ffmpeg
  python3-pocketsphinx pocketsphinx-en-us aubio-tools
  # the window's test runs it under a real X server
  xvfb
  # the frame-time benchmark's peer (bench/run_bench.py)
  love
  # the browser build (tools/web.sh) and its test in headless Chromium:
  # Emscripten and its optimiser's JS parser, stb's PNG decoder and TrueType
  # rasteriser
  emscripten node-acorn libstb-dev chromium
)
# Sourced (by tools/check-deps.sh) it only defines the list.
[[ "${BASH_SOURCE[0]}" != "$0" ]] && return 0

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -ne 0 ]]; then
  echo "picturebook needs these Debian packages; run as root:" >&2
  echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
  exit 1
fi
echo "installing: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
