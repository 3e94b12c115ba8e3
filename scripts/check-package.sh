#!/usr/bin/env bash
# Builds the Debian package, installs it with apt, checks that the launcher
# entry starts the installed program and that the installed desktop entry,
# icon and software-centre entry are valid, then removes the package again
# (also when a check fails). Needs root or sudo, like apt-get itself.
# usage: scripts/check-package.sh [BUILD_DIR]
#   BUILD_DIR: a configured Release tree to package (default: build-pkg,
#   configured here without tests and benchmarks)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build package

app_id=com.example.tictactoe
build=${1:-build-pkg}
if [ $# -eq 0 ]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTTT_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$build" --parallel "$(nproc)"

debdir=$(realpath "$build")/deb
rm -rf "$debdir"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$debdir" >/dev/null
debs=("$debdir"/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "check-package: expected one .deb in $debdir" >&2
    exit 1
fi
deb=${debs[0]}
package=$(dpkg-deb -f "$deb" Package)
echo "package: $(basename "$deb")"

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
scratch=$(mktemp -d)
pid=''
# shellcheck disable=SC2317  # called through the EXIT trap
cleanup() {
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
    if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        "${sudo[@]}" apt-get purge -y -qq "$package" >/dev/null 2>&1 || echo "check-package: could not remove $package" >&2
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# Dependencies: the libraries found by dpkg-shlibdeps and the font.
depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for want in libc6 libqt6widgets6 fonts-liberation2; do
    grep -Eq "(^|, )$want( |,|$)" <<<"$depends" || fail "Depends lacks $want"
done

export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get install -y -q "$deb" >"$scratch/apt.log" 2>&1 ||
    { cat "$scratch/apt.log" >&2; echo "check-package: apt-get install failed" >&2; exit 1; }
echo "installed: $(dpkg-query -W -f='${Package} ${Version}' "$package")"

desktop=/usr/share/applications/$app_id.desktop
metainfo=/usr/share/metainfo/$app_id.metainfo.xml
for f in /usr/bin/tictactoe "$desktop" "$metainfo"; do
    [ -f "$f" ] || fail "not installed: $f"
done

if [ -f "$desktop" ]; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
    icon=/usr/share/icons/hicolor/32x32/apps/$(sed -n 's/^Icon=//p' "$desktop").png
    file -b "$icon" | grep -q '^PNG image data, 32 x 32, 8-bit/color RGBA' ||
        fail "icon $icon is not a 32 x 32 PNG with transparency: $(file -b "$icon" 2>&1)"

    # Start the program the way the launcher does, in a scratch session:
    # it must still run after 3 s and have printed nothing.
    mkdir -m 700 "$scratch/run" "$scratch/home"
    read -r -a exec_line <<<"$(sed -n 's/^Exec=//p' "$desktop")"
    HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/run QT_QPA_PLATFORM=offscreen \
        "${exec_line[@]}" >"$scratch/out" 2>&1 &
    pid=$!
    sleep 3
    if kill -0 "$pid" 2>/dev/null; then
        echo "started: ${exec_line[*]} still running after 3 s"
        kill "$pid"
        wait "$pid" 2>/dev/null || true
    else
        wait "$pid" && rc=0 || rc=$?
        fail "${exec_line[*]} ended within 3 s (exit status $rc)"
    fi
    pid=''
    # The offscreen platform itself says once that it ignores the window's
    # fixed size; that line is about the test platform, not the program.
    grep -vx 'This plugin does not support propagateSizeHints()' "$scratch/out" >"$scratch/said" || true
    [ ! -s "$scratch/said" ] || { fail "the program printed:"; cat "$scratch/said" >&2; }
fi

if [ -f "$metainfo" ]; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate $metainfo"
fi

"${sudo[@]}" apt-get purge -y -qq "$package" >/dev/null
[ ! -e /usr/bin/tictactoe ] || fail "/usr/bin/tictactoe left after removal"
echo "removed: $package"

[ "$failed" -eq 0 ] && echo "package check passed"
exit "$failed"
