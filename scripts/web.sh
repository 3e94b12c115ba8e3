#!/usr/bin/env bash
# Builds the web page with Debian's emscripten (installing what is
# missing), Release with warnings as errors: one static folder,
# build-web/page/ (or page/ in TTT_WEB_BUILD_DIR), that any web server can
# serve at any path. Prints the folder and its size in bytes. With
# --serve it then serves the folder on http://127.0.0.1:PORT/ for trying
# it (TTT_WEB_PORT, 8000 unless given) until interrupted.
# shellcheck source=lib/build.sh
source "$(dirname "$0")/lib/build.sh"
serve=0
case ${1:-} in
--serve) serve=1 ;;
'') ;;
*) echo "usage: web.sh [--serve]" >&2; exit 2 ;;
esac
"$ttt_root/scripts/deps.sh" web
# Debian's emscripten finds the JavaScript packages it runs with there;
# it keeps its default cache of the built system libraries.
export NODE_PATH=/usr/share/nodejs
dir=$(realpath -m "${TTT_WEB_BUILD_DIR:-$ttt_root/build-web}")
# emcmake names the command it runs on standard error: shown only when
# the configuring fails.
if ! log=$(emcmake cmake -S "$ttt_root" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DTTT_WARNINGS_AS_ERRORS=ON 2>&1); then
    echo "$log" >&2
    exit 1
fi
cmake --build "$dir" --parallel "$(nproc)" >/dev/null

page=$dir/page
for file in index.html page.js tictactoe.js tictactoe.wasm; do
    [ -s "$page/$file" ] || { echo "web.sh: the build made no $page/$file" >&2; exit 1; }
done
printf '%s\t%s bytes\n' "$page" "$(du -cb "$page"/* | tail -1 | cut -f1)"
if [ "$serve" = 1 ]; then
    port=${TTT_WEB_PORT:-8000}
    echo "Serving the game on http://127.0.0.1:$port/ (Ctrl+C ends it)"
    exec python3 -m http.server --bind 127.0.0.1 --directory "$page" "$port"
fi
