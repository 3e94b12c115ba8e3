#!/usr/bin/env bash
# The program in poor and hostile environments. Where no usable window can
# be opened (no display, a scale that is not positive or too large for the
# screen, too little memory for the toolkit's threads) it says so in one
# line on stderr and exits with a failure status: no toolkit messages, no
# core dump, no hang. Where a window can be opened it prints nothing, in any
# locale and with standard error closed, and starts no other program. The
# rows that need a working display run on a private X server without a
# session bus.
# usage: no_display_test.sh PROGRAM LAYOUT (the build's layout.tsv, for the
# windows' titles and the menu's access keys)
# shellcheck source=../../scripts/lib/xserver.sh
source "$(dirname "$0")/../../scripts/lib/xserver.sh"
# shellcheck source=../../scripts/lib/layout.sh
source "$ttt_lib/layout.sh"
load_layout "$2"
declare game_key help_key
access_key game_key Gioco
access_key help_key Aiuto
help_title=${ttt_title[TttAiuto]}
# Each check counts its failure and the rows go on.
set +e
program=$(realpath "$1")
require xdotool xdotool
fail=0
declare scratch
new_scratch scratch
mkdir -m 700 "$scratch/run"

# A copy of the program whose toolkit finds no Wayland platform plugin, as
# on a system without it installed: its qt.conf names a plugin folder that
# holds the X11 plugin alone.
mkdir -p "$scratch/nowayland/plugins/platforms"
cp "$program" "$scratch/nowayland/"
ln -s "$(dirname "$(find /usr/lib -path '*/qt6/plugins/platforms/libqxcb.so' -print -quit)")/libqxcb.so" \
    "$scratch/nowayland/plugins/platforms/"
printf '[Paths]\nPlugins=%s\n' "$scratch/nowayland/plugins" >"$scratch/nowayland/qt.conf"

# A dbus-launch that leaves a mark, first on the PATH and, in the program's
# own mount namespace, in place of the real one, which the bus library runs
# by its full path.
mkdir "$scratch/bin"
printf '#!/bin/sh\ntouch %s/dbus-launch-ran\nexit 1\n' "$scratch" >"$scratch/bin/dbus-launch"
chmod +x "$scratch/bin/dbus-launch"
launcher=/usr/bin/dbus-launch
[ -x "$launcher" ] || { echo "$launcher is missing (package dbus-x11): the bus checks cannot run"; exit 1; }
# A mount namespace of the program's own: as root directly, else in a user
# namespace of its own.
namespace=(unshare --mount)
[ "$(id -u)" -eq 0 ] || namespace+=(--map-root-user)
"${namespace[@]}" true 2>/dev/null || { echo "${namespace[*]} fails: the bus checks cannot run"; exit 1; }
# A command prefix that runs the rest with the marking dbus-launch at $launcher.
in_own_launcher=("${namespace[@]}" sh -c 'mount --bind "$0" "$1" && shift && exec "$@"'
    "$scratch/bin/dbus-launch" "$launcher")

clean_env=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u QT_QPA_PLATFORMTHEME -u DBUS_SESSION_BUS_ADDRESS
    XDG_RUNTIME_DIR="$scratch/run" PATH="$scratch/bin:$PATH" env)

# refused DESCRIPTION WANTED UNWANTED [PROGRAM=...] [VMEM=kib] [VAR=value | -u VAR]...
# The line must hold WANTED and must not hold UNWANTED (- for nothing).
# VMEM limits the program's virtual memory (ulimit -v).
refused() {
    local what=$1 wanted=$2 unwanted=$3 prog=$program vmem=unlimited err status lines
    shift 3
    if [[ ${1:-} == PROGRAM=* ]]; then prog=${1#PROGRAM=}; shift; fi
    if [[ ${1:-} == VMEM=* ]]; then vmem=${1#VMEM=}; shift; fi
    err=$(ulimit -v "$vmem"; "${clean_env[@]}" "$@" timeout 10 "$prog" 2>&1 >/dev/null)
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
    if [ "${STDERR:-}" = closed ]; then
        "${in_own_launcher[@]}" "${clean_env[@]}" "$@" DISPLAY="$display" "$program" >"$scratch/out" 2>&- &
    else
        "${in_own_launcher[@]}" "${clean_env[@]}" "$@" DISPLAY="$display" "$program" >"$scratch/out" 2>&1 &
    fi
    pid=$!
    if ! DISPLAY=$display timeout 20 xdotool search --sync --all --onlyvisible --pid "$pid" --name "^$main_title\$" >/dev/null; then
        echo "$what: no window within 20 s"; fail=1
    fi
    sleep 0.5
    if [ "${STDERR:-}" = closed ] && ! [ "/proc/$pid/fd/2" -ef /dev/null ]; then
        echo "$what: descriptor 2 is $(readlink "/proc/$pid/fd/2"), not /dev/null"; fail=1
    fi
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

start_xserver --no-bus
display=$DISPLAY

# A working X display beside a platform that cannot be had: the line names
# that platform, not DISPLAY.
refused "Wayland forced, no compositor, X works" "with QT_QPA_PLATFORM=wayland: no Wayland display (WAYLAND_DISPLAY is not set)" \
    X11 DISPLAY="$display" QT_QPA_PLATFORM=wayland
refused "a misspelt platform, X works" 'with QT_QPA_PLATFORM=xbc: no platform plugin named "xbc"' X11 \
    DISPLAY="$display" QT_QPA_PLATFORM=xbc
refused "Wayland forced, no Wayland plugin, X works" \
    "with QT_QPA_PLATFORM=wayland: the Wayland platform plugin is not installed (package qt6-wayland)" X11 \
    PROGRAM="$scratch/nowayland/tictactoe" DISPLAY="$display" QT_QPA_PLATFORM=wayland

# Scales that cannot give a usable window.
for scale in 0 -1 abc 2x; do
    refused "QT_SCALE_FACTOR=$scale" "with QT_SCALE_FACTOR=$scale: the scale factor is not a positive number" - \
        DISPLAY="$display" QT_SCALE_FACTOR="$scale"
done
refused "QT_SCALE_FACTOR=3 on 1024 x 768" "scaled by 3, the window (271 x 305) does not fit the screen (341 x 256)" - \
    DISPLAY="$display" QT_SCALE_FACTOR=3
refused "QT_FONT_DPI=1000 on 1024 x 768" "does not fit the screen" - DISPLAY="$display" QT_FONT_DPI=1000
# An AddressSanitizer build reserves far more address space than the
# memory limits below allow, before the program runs: their rows tell
# nothing there and are left out, saying so.
limits=yes
if [ -n "${TTT_NO_MEMORY_LIMITS:-}" ]; then
    limits=''
    echo "rows under ulimit -v left out: the program is built with $TTT_NO_MEMORY_LIMITS"
fi
# Too little memory at start-up: for the thread that reads the display's
# events (Qt 6.4), or for the window's picture (Qt 6.8).
[ -z "$limits" ] || refused "ulimit -v 100000" "cannot open a window: " - VMEM=100000 DISPLAY="$display"

# Scaled by 2 the window fits but its place does not: it is moved up onto
# the screen, right side up against the bottom edge.
"${clean_env[@]}" DISPLAY="$display" QT_SCALE_FACTOR=2 "$program" >"$scratch/out" 2>&1 &
pid=$!
wid=$(DISPLAY=$display timeout 20 xdotool search --sync --all --onlyvisible --pid "$pid" --name "^$main_title\$" | head -n 1)
geometry=$(DISPLAY=$display xdotool getwindowgeometry "$wid" 2>&1)
kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
if [[ $geometry != *"Position: 366,158 "*"Geometry: 542x610"* ]] || [ -s "$scratch/out" ]; then
    echo "QT_SCALE_FACTOR=2: not moved onto the screen:"; printf '%s\n' "$geometry"; cat "$scratch/out"; fail=1
fi

# Too little memory for the threads that paint the help window: the program
# ends with the line or, given enough, shows the help and closes it again
# on Alt+O; it never freezes.
help_visible() { xdotool search --onlyvisible --name "^$help_title\$" >/dev/null; }
for vmem in ${limits:+120000 250000}; do
    (ulimit -v "$vmem"; exec "${clean_env[@]}" DISPLAY="$display" "$program") >"$scratch/out" 2>&1 &
    pid=$!
    wid=$(timeout 20 xdotool search --sync --all --onlyvisible --pid "$pid" --name "^$main_title\$" | head -n 1)
    xdotool windowfocus --sync "$wid" key --clearmodifiers "alt+$game_key" sleep 0.3 key "$help_key"
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null && ! help_visible || break; sleep 0.2; done
    if kill -0 "$pid" 2>/dev/null && help_visible; then
        xdotool search --onlyvisible --name "^$help_title\$" windowfocus --sync key --clearmodifiers alt+o
        for _ in $(seq 25); do kill -0 "$pid" 2>/dev/null && help_visible || break; sleep 0.2; done
    fi
    if kill -0 "$pid" 2>/dev/null; then
        help_visible && { echo "ulimit -v $vmem: the help window does not answer"; fail=1; }
        kill "$pid"; wait "$pid" 2>/dev/null
    else
        wait "$pid"; status=$?
        if [ "$status" -ne 1 ] || [ "$(grep -c . "$scratch/out")" -ne 1 ] ||
            ! grep -q '^tictactoe: cannot open a window: ' "$scratch/out"; then
            echo "ulimit -v $vmem, $help_title: status $status, stderr:"; cat "$scratch/out"; fail=1
        fi
    fi
done

# Scaled by 2.52 the screen's 768 rows are 304.8 pixels, which the toolkit
# rounds to 305: the window's height exactly. A window that just fits opens.
started "QT_SCALE_FACTOR=2.52, a window as high as the screen" QT_SCALE_FACTOR=2.52
started "no session bus"
started "no XDG_RUNTIME_DIR" -u XDG_RUNTIME_DIR
started "a Wayland display without a compositor, X works" WAYLAND_DISPLAY=nothere
# A locale without UTF-8 and an environment as bare as a service's.
started "env -i LANG=C" -i LANG=C PATH="$scratch/bin:/usr/bin:/bin"
started "LC_ALL=POSIX" LC_ALL=POSIX
started "a locale that is not installed" LANG=xx_YY.UTF-8
# Standard error closed: /dev/null takes its place before the display
# connection could, which would send the toolkit's notes to the X server.
STDERR=closed started "standard error closed"
exit $fail
