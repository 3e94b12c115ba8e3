#!/usr/bin/env bash
# Builds everything (installing what is missing) and runs every test,
# headless. Installs nothing of its own: the installed package and the
# sanitizer builds have scripts of their own (check-package.sh,
# sanitize.sh).
# shellcheck source=lib/build.sh
source "$(dirname "$0")/lib/build.sh"
"$ttt_root/scripts/deps.sh" build x11 wayland package wine browser
# The Windows program and the probe that the Wine tests (tests/win32) run.
"$ttt_root/scripts/windows.sh" >/dev/null
# The web page that the browser tests (tests/web) play.
"$ttt_root/scripts/web.sh" >/dev/null
build_tree "$ttt_root/build" all -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DTTT_WARNINGS_AS_ERRORS=ON \
    -DTTT_WINDOWS_BUILD="$(realpath -m "${TTT_WINDOWS_BUILD_DIR:-$ttt_root/build-windows}")" \
    -DTTT_WEB_BUILD="$(realpath -m "${TTT_WEB_BUILD_DIR:-$ttt_root/build-web}")"
"$ttt_root/scripts/ctest-no-surprise-skips.sh" "$ttt_root/build" --parallel "$(nproc)"
