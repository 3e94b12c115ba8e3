#!/usr/bin/env bash
# The program in poor environments. Where no window can be opened it says
# so in one line on stderr that names what it tried, and exits with a
# failure status: no toolkit messages, no core dump. Where a window can be
# opened it prints nothing and starts no other program. The rows that need
# a working display run on a private Xvfb; without Xvfb they are skipped
# (77) after the others pass.
# usage: no_display_test.sh PROGRAM
set -uo pipefail
program=$(realpath "$1")
fail=0
scratch=$(mktemp -d)
xpid=''
cleanup() {
    if [ -n "$xpid" ]; then kill "$xpid" 2>/dev/null; wait "$xpid" 2>/dev/null; fi
    rm -rf "$scratch"
}
trap cleanup EXIT
mkdir -m 700 "$scratch/run"

# A copy of the program whose toolkit finds no Wayland platform plugin, as
# on a system without it installed: its qt.conf names a plugin folder that
# holds the X11 plugin alone.
mkdir -p "$scratch/nowayland/plugins/platforms"
cp "$program" "$scratch/nowayland/"
ln -s "$(dirname "$(find /usr/lib -path '*/qt6/plugins/platforms/libqxcb.so' -print -quit)")/libqxcb.so" \
    "$scratch/nowayland/plugins/platforms/"
printf '[Paths]\nPlugins=%s\n' "$scratch/nowayland/plugins" >"$scratch/nowayland/qt.conf"

# A dbus-launch that leaves a mark, first on the PATH.
mkdir "$scratch/bin"
printf '#!/bin/sh\ntouch %s/dbus-launch-ran\nexit 1\n' "$scratch" >"$scratch/bin/dbus-launch"
chmod +x "$scratch/bin/dbus-launch"

clean_env=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u QT_QPA_PLATFORMTHEME -u DBUS_SESSION_BUS_ADDRESS
    XDG_RUNTIME_DIR="$scratch/run" PATH="$scratch/bin:$PATH" env)

# refused DESCRIPTION WANTED UNWANTED [PROGRAM=...] [VAR=value | -u VAR]...
# The line must hold WANTED and must not hold UNWANTED (- for nothing).
refused() {
    local what=$1 wanted=$2 unwanted=$3 prog=$program err status lines
    shift 3
    if [[ ${1:-} == PROGRAM=* ]]; then prog=${1#PROGRAM=}; shift; fi
    err=$("${clean_env[@]}" "$@" timeout 10 "$prog" 2>&1 >/dev/null)
    status=$?
    lines=$(printf '%s\n' "$err" | grep -c .)
    if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || [[ $err != "tictactoe: cannot open a window"* ]] ||
        [[ $err != *"$wanted"* ]] || { [ "$unwanted" != - ] && [[ $err == *"$unwanted"* ]]; }; then
        echo "$what: status $status, stderr:"; printf '%s\n' "$err"
        echo "  (wanted one line with '$wanted' and without '$unwanted')"
        fail=1
    fi
}

# started DESCRIPTION [VAR=value | -u VAR]...
# The program must open its window, print nothing and start no dbus-launch.
started() {
    local what=$1 pid
    shift
    rm -f "$scratch/dbus-launch-ran"
    "${clean_env[@]}" "$@" DISPLAY="$display" "$program" >"$scratch/out" 2>&1 &
    pid=$!
    if ! DISPLAY=$display timeout 20 xdotool search --sync --onlyvisible --pid "$pid" --name '^Tic tac toe$' >/dev/null; then
        echo "$what: no window within 20 s"; fail=1
    fi
    sleep 0.5
    kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
    if [ -s "$scratch/out" ]; then echo "$what: printed:"; cat "$scratch/out"; fail=1; fi
    if [ -e "$scratch/dbus-launch-ran" ]; then echo "$what: started dbus-launch"; fail=1; fi
}

refused "no display at all" "neither DISPLAY nor WAYLAND_DISPLAY is set" -
refused "a DISPLAY without a server" "no X11 display at DISPLAY=:97" Wayland DISPLAY=:97
refused "a Wayland display without a compositor" \
    "no Wayland display at WAYLAND_DISPLAY=nothere; no X11 display (DISPLAY is not set)" - WAYLAND_DISPLAY=nothere
refused "a Wayland display, no Wayland plugin, no X display" \
    "the Wayland platform plugin is not installed (package qt6-wayland); no X11 display (DISPLAY is not set)" - \
    PROGRAM="$scratch/nowayland/tictactoe" WAYLAND_DISPLAY=nothere

command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "no Xvfb or xdotool: rows with a display skipped"; exit $((fail ? 1 : 77)); }
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
xpid=$!
for _ in $(seq 200); do [ -s "$scratch/display" ] && break; sleep 0.05; done
[ -s "$scratch/display" ] || { echo "Xvfb did not start"; cat "$scratch/xvfb.log"; exit 1; }
display=":$(tr -dc 0-9 <"$scratch/display")"

# A working X display beside a platform that cannot be had: the line names
# that platform, not DISPLAY.
refused "Wayland forced, no compositor, X works" "with QT_QPA_PLATFORM=wayland: no Wayland display (WAYLAND_DISPLAY is not set)" \
    X11 DISPLAY="$display" QT_QPA_PLATFORM=wayland
refused "a misspelt platform, X works" 'with QT_QPA_PLATFORM=xbc: no platform plugin named "xbc"' X11 \
    DISPLAY="$display" QT_QPA_PLATFORM=xbc
refused "Wayland forced, no Wayland plugin, X works" \
    "with QT_QPA_PLATFORM=wayland: the Wayland platform plugin is not installed (package qt6-wayland)" X11 \
    PROGRAM="$scratch/nowayland/tictactoe" DISPLAY="$display" QT_QPA_PLATFORM=wayland

started "no session bus"
started "no XDG_RUNTIME_DIR" -u XDG_RUNTIME_DIR
started "a Wayland display without a compositor, X works" WAYLAND_DISPLAY=nothere
exit $fail
