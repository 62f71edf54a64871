#!/usr/bin/env bash
# Checks that what every Debian package of tools/setup-deps.sh gives is there
# (a command, a file, a pkg-config module, a Python module, a sox format),
# and names the package of each thing that is missing.
#   tools/check-deps.sh [PROBES_FILE]      (default: tools/deps-probes.txt)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
probes=${1:-$here/deps-probes.txt}
# shellcheck source=setup-deps.sh
source "$here/setup-deps.sh"   # only defines PACKAGES when sourced
set +e                        # which also turned on its -e

if [[ ! -r "$probes" ]]; then
  echo "check-deps: cannot read the probes file '$probes'" >&2
  exit 2
fi

declare -A kind what
line=0
while IFS= read -r raw || [[ -n "$raw" ]]; do
  line=$((line + 1))
  raw=${raw%%#*}
  [[ -z "${raw// }" ]] && continue
  read -r pkg k rest <<<"$raw"
  case "$k" in
    cmd|file|pc|py|sox-format) ;;
    *) echo "check-deps: $probes line $line: unknown probe '$k' for $pkg" >&2; exit 2 ;;
  esac
  if [[ -z "$rest" ]]; then
    echo "check-deps: $probes line $line: probe '$k' for $pkg needs an argument" >&2
    exit 2
  fi
  kind[$pkg]=$k
  what[$pkg]=$rest
done <"$probes"

status=0
for p in "${!kind[@]}"; do
  if [[ ! " ${PACKAGES[*]} " == *" $p "* ]]; then
    echo "check-deps: $probes names $p, which tools/setup-deps.sh does not install" >&2
    status=1
  fi
done

missing=()
for p in "${PACKAGES[@]}"; do
  k=${kind[$p]:-dpkg}
  w=${what[$p]:-}
  case "$k" in
    cmd) command -v "$w" >/dev/null 2>&1; ok=$?; about="no command '$w'" ;;
    file) compgen -G "$w" >/dev/null; ok=$?; about="no file $w" ;;
    pc) pkg-config --exists "$w" 2>/dev/null; ok=$?; about="no pkg-config module '$w'" ;;
    py) /usr/bin/python3 -c "$w" >/dev/null 2>&1; ok=$?; about="/usr/bin/python3 fails: $w" ;;
    sox-format)
      sox -h 2>/dev/null | grep '^AUDIO FILE FORMATS:' | tr ' ' '\n' | grep -qx "$w"; ok=$?
      about="sox cannot read or write $w" ;;
    dpkg)
      [[ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" == "install ok installed" ]]; ok=$?
      about="not installed" ;;
  esac
  if [[ $ok -ne 0 ]]; then
    echo "check-deps: missing Debian package $p ($about)" >&2
    missing+=("$p")
  fi
done
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "check-deps: install them with: apt-get install -y --no-install-recommends ${missing[*]}" >&2
  status=1
fi
exit $status
