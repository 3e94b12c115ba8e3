#!/usr/bin/env bash
# What only a real installation shows: builds the Debian package, installs
# it with apt, starts the installed program the way a desktop launcher does
# (the entry's Exec line, the environment a user session gives it) on a
# private X server, checks that it runs, prints nothing, and that its
# window carries the class the entry's StartupWMClass names, then removes
# the package again (also when a check fails). The package's files are
# checked by the test install_package. Needs root or sudo, like apt-get.
# usage: scripts/check-package.sh [BUILD_DIR]
#   BUILD_DIR: a built Release tree to package (default: the test build,
#   build, brought up to date, when it is a plain Release build of this
#   tree as scripts/test.sh makes it; else build-pkg, configured and built
#   here without tests and benchmarks)
# shellcheck source=lib/xserver.sh
source "$(dirname "$0")/lib/xserver.sh"
# shellcheck source=lib/build.sh
source "$ttt_lib/build.sh"
"$ttt_root/scripts/deps.sh" build package x11

# plain_release DIR: whether DIR was configured from this tree as a Release
# build with no compiler flags of its own (a sanitizer build has some).
plain_release() {
    local cache=$1/CMakeCache.txt
    [ -f "$cache" ] &&
        grep -qx "CMAKE_HOME_DIRECTORY:INTERNAL=$ttt_root" "$cache" &&
        grep -qx 'CMAKE_BUILD_TYPE:STRING=Release' "$cache" &&
        grep -qx 'CMAKE_CXX_FLAGS:STRING=' "$cache"
}

if [ $# -eq 0 ]; then
    build=$ttt_root/build
    if plain_release "$build"; then
        echo "packaging the test build $build"
        build_tree "$build" all >/dev/null
    else
        build=$ttt_root/build-pkg
        build_tree "$build" all -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTTT_BUILD_BENCH=OFF >/dev/null
    fi
else
    build=$(realpath "$1")
fi
declare scratch
new_scratch scratch
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/deb" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log" >&2; exit 1; }
debs=("$scratch"/deb/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "check-package: expected one .deb from cpack" >&2
    exit 1
fi
deb=${debs[0]}
package=$(dpkg-deb -f "$deb" Package)
echo "package: $(basename "$deb")"

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }
# shellcheck disable=SC2317  # called at exit
purge() {
    if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        "${sudo[@]}" apt-get purge -y -qq "$package" >/dev/null 2>&1 || echo "check-package: could not remove $package" >&2
    fi
}
at_exit purge
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get install -y -q "$deb" >"$scratch/apt.log" 2>&1 ||
    { cat "$scratch/apt.log" >&2; echo "check-package: apt-get install failed" >&2; exit 1; }
echo "installed: $(dpkg-query -W -f='${Package} ${Version}' "$package")"

desktop=$(dpkg -L "$package" | grep '^/usr/share/applications/.*\.desktop$')
read -r -a exec_line <<<"$(sed -n 's/^Exec=//p' "$desktop")"
startup_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")

# The environment of a launch from a Debian user session: its PATH has
# /usr/games (root's has not), its locale, and the session's display, bus
# and runtime folder.
start_xserver
env -i HOME="$HOME" USER="$(id -un)" LOGNAME="$(id -un)" SHELL=/bin/bash LANG="${LANG:-C.UTF-8}" \
    PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games \
    DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" XDG_SESSION_TYPE=x11 \
    DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" \
    "${exec_line[@]}" >"$scratch/out" 2>&1 &
pid=$!
at_exit "stop_process $pid"
sleep 3
if kill -0 "$pid" 2>/dev/null; then
    echo "started: ${exec_line[*]} from $desktop, still running after 3 s"
    window=$(timeout 10 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1) || true
    wm_class=$(xprop -id "${window:-none}" WM_CLASS 2>&1) || true
    echo "window: $wm_class"
    if [ -z "$startup_class" ] || ! grep -q ", \"$startup_class\"\$" <<<"$wm_class"; then
        fail "StartupWMClass '$startup_class' is not the window's class ($wm_class)"
    fi
    stop_process "$pid"
else
    wait "$pid" && rc=0 || rc=$?
    fail "${exec_line[*]} ended within 3 s (exit status $rc)"
fi
[ ! -s "$scratch/out" ] || { fail "the program printed:"; cat "$scratch/out" >&2; }

mapfile -t files < <(dpkg -L "$package")
"${sudo[@]}" apt-get purge -y -qq "$package" >/dev/null
for f in "${files[@]}"; do
    [ ! -f "$f" ] || fail "$f is left after removal"
done
echo "removed: $package"

[ "$failed" -eq 0 ] && echo "package check passed"
exit "$failed"
