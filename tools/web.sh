#!/usr/bin/env bash
# Builds the book for a browser into build-web/ (index.html, picturebook.js,
# picturebook.wasm and picturebook.data, a static folder any web server can
# serve), installing the Debian packages it needs when run as root.
#   tools/web.sh            build build-web/
#   tools/web.sh serve      build, then serve it on http://127.0.0.1:8080/
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  ""|serve) ;;
  *) echo "web.sh: unknown command '$1' (none, or 'serve')" >&2; exit 2 ;;
esac
bash tools/setup-deps.sh

# Debian's Emscripten runs on Debian's Python and finds its optimiser's
# parser among Debian's node modules.
export EMSDK_PYTHON=/usr/bin/python3
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S web -B build-web-obj -DCMAKE_BUILD_TYPE=Release -DPB_OUT="$PWD/build-web" >/dev/null
cmake --build build-web-obj -j8
du -sh build-web | sed 's/^/web folder: /'

if [[ "${1:-}" == "serve" ]]; then
  echo "serving build-web/ on http://127.0.0.1:8080/ (Ctrl-C ends)"
  exec /usr/bin/python3 -m http.server 8080 --bind 127.0.0.1 --directory build-web
fi
