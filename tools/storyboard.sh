#!/usr/bin/env bash
# Plays the automatic reading offscreen, from the menu through the nine pages
# to the ending, and leaves a storyboard: a PNG frame every few seconds and one
# contact sheet of them. Needs build/picturebook and build/storyboard_sheet.
#   tools/storyboard.sh [OUTDIR] [SECONDS_BETWEEN_FRAMES] [-- PLAYER_OPTIONS...]
# Player options after `--`, and those in PB_STORYBOARD_OPTS (split on
# spaces), are added to the player's command line, e.g.
#   PB_STORYBOARD_OPTS="--show-damage" tools/storyboard.sh build/damage 4
#   tools/storyboard.sh build/damage 4 -- --show-damage
set -euo pipefail
cd "$(dirname "$0")/.."
positional=()
while (( $# > 0 )); do
  if [[ $1 == -- ]]; then
    shift
    break
  fi
  positional+=("$1")
  shift
done
extra=()
if [[ -n ${PB_STORYBOARD_OPTS:-} ]]; then
  read -r -a extra <<< "$PB_STORYBOARD_OPTS"
fi
extra+=("$@")
out=${positional[0]:-build/storyboard}
every=${positional[1]:-6}
bin=${PB_BUILD:-build}
# The run's length: splash and menu (10 s), the nine pages (about 220 s), the
# ending's song (9 s) and a moment back on the menu.
until=${PB_STORYBOARD_UNTIL:-250}
mkdir -p "$out"
rm -f "$out"/frame-*.png "$out"/contact-sheet.png

script="$out/storyboard-script.txt"
{
  echo "# The menu is up about 7 s after start: the story button, then automatic reading."
  echo "7.5 tap 362 270"
  echo "9.0 tap 905 437"
  t=0
  n=0
  while (( t <= until )); do
    printf '%d screenshot %s/frame-%04d.png\n' "$t" "$out" "$n"
    t=$((t + every))
    n=$((n + 1))
  done
} > "$script"

"$bin/picturebook" --offscreen --progress --until "$until" --script "$script" \
  --trace "$out/trace.jsonl" --settings "$out/settings.txt" ${extra[@]+"${extra[@]}"} 2>&1 |
  grep --line-buffered -E "page [0-9] of 9|SceneTamat|SceneMenu|simulated|cannot" || true

frames=("$out"/frame-*.png)
if [[ ! -e "${frames[0]}" ]]; then
  echo "storyboard: no frames were written" >&2
  exit 1
fi
"$bin/storyboard_sheet" "$out/contact-sheet.png" 8 "${frames[@]}"
echo "storyboard: ${#frames[@]} frames in $out/frame-*.png"
echo "storyboard: contact sheet $out/contact-sheet.png"
echo "storyboard: trace $out/trace.jsonl"
