#!/usr/bin/env bash
# Builds the Debian package, installs it with apt, checks that the launcher
# entry starts the installed program, on a private X server, with the window
# class the entry names, and that the installed desktop entry, icons and
# software-centre entry are valid, then removes the package again (also when
# a check fails). Needs root or sudo, like apt-get itself.
# usage: scripts/check-package.sh [BUILD_DIR]
#   BUILD_DIR: a configured Release tree to package (default: build-pkg,
#   configured here without tests and benchmarks)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build package x11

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
xvfb=''
# shellcheck disable=SC2317  # called through the EXIT trap
cleanup() {
    local p
    for p in "$pid" "$xvfb"; do
        if [ -n "$p" ]; then kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; fi
    done
    if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        "${sudo[@]}" apt-get purge -y -qq "$package" >/dev/null 2>&1 || echo "check-package: could not remove $package" >&2
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# Dependencies: the libraries found by dpkg-shlibdeps and the font; the
# Wayland platform plugin as a recommendation.
depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for want in libc6 libqt6widgets6 fonts-liberation2; do
    grep -Eq "(^|, )$want( |,|$)" <<<"$depends" || fail "Depends lacks $want"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "recommends: $recommends"
grep -Eq "(^|, )qt6-wayland( |,|$)" <<<"$recommends" || fail "Recommends lacks qt6-wayland"

export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get install -y -q "$deb" >"$scratch/apt.log" 2>&1 ||
    { cat "$scratch/apt.log" >&2; echo "check-package: apt-get install failed" >&2; exit 1; }
echo "installed: $(dpkg-query -W -f='${Package} ${Version}' "$package")"

desktop=/usr/share/applications/$app_id.desktop
metainfo=/usr/share/metainfo/$app_id.metainfo.xml
for f in /usr/games/tictactoe /usr/share/man/man6/tictactoe.6.gz \
    /usr/share/doc/"$package"/copyright /usr/share/doc/"$package"/changelog.gz "$desktop" "$metainfo"; do
    [ -f "$f" ] || fail "not installed: $f"
done
[ ! -e /usr/bin/tictactoe ] || fail "/usr/bin/tictactoe installed; a game goes to /usr/games"

if [ -f "$desktop" ]; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
    for size in 16 24 32 48 64 128 256; do
        icon=/usr/share/icons/hicolor/${size}x$size/apps/$(sed -n 's/^Icon=//p' "$desktop").png
        file -b "$icon" | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA" ||
            fail "icon $icon is not a $size x $size PNG with transparency: $(file -b "$icon" 2>&1)"
    done

    # Start the program the way the launcher does, in a scratch session on
    # a private X server, with the PATH of a Debian user session (which has
    # /usr/games; root's has not): it must still run after 3 s, have printed
    # nothing, and its window must carry the class that the entry's
    # StartupWMClass names, or docks cannot tie the window to its launcher.
    mkdir -m 700 "$scratch/run" "$scratch/home"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
    display=:$(cat "$scratch/display")
    read -r -a exec_line <<<"$(sed -n 's/^Exec=//p' "$desktop")"
    env -i HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run" DISPLAY="$display" \
        PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games \
        "${exec_line[@]}" >"$scratch/out" 2>&1 &
    pid=$!
    sleep 3
    if kill -0 "$pid" 2>/dev/null; then
        echo "started: ${exec_line[*]} still running after 3 s"
        window=$(DISPLAY=$display timeout 10 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1) || true
        wm_class=$(xprop -display "$display" -id "${window:-none}" WM_CLASS 2>&1) || true
        echo "window: $wm_class"
        startup_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
        if [ -z "$startup_class" ] || ! grep -q ", \"$startup_class\"\$" <<<"$wm_class"; then
            fail "StartupWMClass '$startup_class' is not the window's class ($wm_class)"
        fi
        kill "$pid"
        wait "$pid" 2>/dev/null || true
    else
        wait "$pid" && rc=0 || rc=$?
        fail "${exec_line[*]} ended within 3 s (exit status $rc)"
    fi
    pid=''
    kill "$xvfb"
    wait "$xvfb" 2>/dev/null || true
    xvfb=''
    [ ! -s "$scratch/out" ] || { fail "the program printed:"; cat "$scratch/out" >&2; }
fi

if [ -f "$metainfo" ]; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate $metainfo"
fi

"${sudo[@]}" apt-get purge -y -qq "$package" >/dev/null
[ ! -e /usr/games/tictactoe ] || fail "/usr/games/tictactoe left after removal"
echo "removed: $package"

[ "$failed" -eq 0 ] && echo "package check passed"
exit "$failed"
