#!/usr/bin/env bash
# Takes offscreen screenshots of every screen around the story pages (splash,
# menu and its panels, the four games, the result, the ending, the goodbye) at
# telling moments, and one contact sheet of them, to look at them full size.
# Needs build/picturebook and build/storyboard_sheet.
#   tools/screens.sh [OUTDIR]      (default build/screens)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/screens}
bin=${PB_BUILD:-build}
mkdir -p "$out"
rm -f "$out"/*.png "$out"/run-*.txt
runs=0

# shoot START SCRIPT UNTIL TIME:NAME...
# Plays SCRIPT (an example's commands; "" for none) from screen START until
# UNTIL seconds, with a screenshot NAME.png at each TIME.
shoot() {
  local start=$1 script=$2 until=$3
  shift 3
  runs=$((runs + 1))
  local run="$out/run-$runs.txt"
  {
    if [[ -n $script ]]; then sed 's/#.*//' "$script" | grep -v '^[[:space:]]*$'; fi
    for shot in "$@"; do echo "${shot%%:*} screenshot $out/${shot#*:}.png"; done
  } | sort -s -n -k1,1 > "$run"
  "$bin/picturebook" --offscreen --start "$start" --script "$run" --until "$until" \
    --settings "$out/settings.txt" >/dev/null
}

shoot SceneSplash examples/menu/tour.txt 20 1.0:01-splash 5.5:02-splash-loading 7.8:03-menu \
  9.3:04-menu-fish-swings 9.5:05-menu-story 12.4:06-menu-games 14.9:07-menu-settings 18.9:08-menu-exit
shoot SceneGame01 "" 6 5.0:09-stickers
shoot SceneSplash examples/games/word-game.txt 25 13.12:10-words-wrong 14.65:11-words-complete \
  23.93:12-words-long
shoot SceneGame03 "" 6 5.0:13-jigsaw-pick
shoot SceneGame03 examples/games/game03_play.txt 9 4.0:14-jigsaw 8.0:15-jigsaw-result
shoot SceneGame04 examples/games/game04.txt 71 20.0:16-catching 70.0:17-catching-result
shoot SceneTamat "" 7 6.0:18-ending
shoot SceneBye "" 3 2.0:19-goodbye

shots=("$out"/[0-9]*.png)
"$bin/storyboard_sheet" "$out/contact-sheet.png" 4 "${shots[@]}"
echo "screens: ${#shots[@]} screenshots in $out, contact sheet $out/contact-sheet.png"
