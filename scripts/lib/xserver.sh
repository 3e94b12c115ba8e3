# shellcheck shell=bash
# A private X server for the scripts and tests that run the real program:
# Xvfb with the flags of xvfb-flags (1024x768, 24 bits, 96 dpi, no TCP) on a
# display number it picks itself, a session bus (unless asked for none),
# and a private home and runtime folder, all stopped and removed at exit.
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# start_xserver [--no-bus] [--screen WxHxD]: starts all of it and exports
# DISPLAY, DBUS_SESSION_BUS_ADDRESS, HOME and XDG_RUNTIME_DIR for it; sets
# the Qt platform to X11 with no platform theme, desktop or scaling from
# the caller. With --no-bus there is no session bus at all: the caller's is
# taken away and none is started. --screen gives the screen another size
# (and depth) than xvfb-flags's.
start_xserver() {
    local bus=yes dir flags screen=''
    while [ $# -gt 0 ]; do
        case $1 in
        --no-bus) bus=no ;;
        --screen) screen=${2:?start_xserver: --screen needs a size}; shift ;;
        *) echo "start_xserver: unknown option $1" >&2; exit 2 ;;
        esac
        shift
    done
    require Xvfb xvfb
    [ "$bus" = no ] || require dbus-daemon dbus
    new_scratch dir
    read -r -a flags <"$ttt_lib/xvfb-flags"
    if [ -n "$screen" ]; then
        local i
        for i in "${!flags[@]}"; do
            [ "${flags[i]}" != -screen ] || flags[i + 2]=$screen
        done
    fi
    Xvfb -displayfd 3 "${flags[@]}" 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
    at_exit "stop_process $!"
    for _ in $(seq 200); do [ -s "$dir/display" ] && break; sleep 0.05; done
    [ -s "$dir/display" ] || { echo "Xvfb did not start:" >&2; cat "$dir/xvfb.log" >&2; exit 1; }
    DISPLAY=":$(tr -dc 0-9 <"$dir/display")"
    export DISPLAY

    mkdir -m 700 "$dir/home" "$dir/run"
    export HOME=$dir/home XDG_RUNTIME_DIR=$dir/run
    unset QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS WAYLAND_DISPLAY XDG_CURRENT_DESKTOP
    export QT_QPA_PLATFORM=xcb
    if [ "$bus" = no ]; then
        unset DBUS_SESSION_BUS_ADDRESS
        return 0
    fi
    start_session_bus "$dir"
}

# start_session_bus DIR: starts a private session bus, its address kept in
# DIR, and exports DBUS_SESSION_BUS_ADDRESS for it; the bus, and whatever
# it started, is stopped at exit.
start_session_bus() {
    require dbus-daemon dbus
    # Whatever the bus starts on demand carries this token in its
    # environment, so that it can be found and stopped with the bus.
    export TTT_XSERVER_TOKEN=$1
    dbus-daemon --session --nofork --print-address=3 3>"$1/bus" 2>/dev/null &
    at_exit "stop_process $!; stop_token_holders '$1'"
    for _ in $(seq 200); do [ -s "$1/bus" ] && break; sleep 0.05; done
    [ -s "$1/bus" ] || { echo "the session bus did not start" >&2; exit 1; }
    export DBUS_SESSION_BUS_ADDRESS
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$1/bus")
}

# stop_token_holders TOKEN: ends the processes whose environment holds the
# token (this shell's own environment was read before it was set).
# shellcheck disable=SC2317  # called at exit
stop_token_holders() {
    local f p left=''
    for _ in $(seq 40); do
        left=''
        for f in /proc/[0-9]*/environ; do
            if grep -qzx "TTT_XSERVER_TOKEN=$1" "$f" 2>/dev/null; then
                p=${f#/proc/}
                left+=" ${p%/environ}"
            fi
        done
        [ -n "$left" ] || return 0
        # shellcheck disable=SC2086  # a list of process ids
        kill $left 2>/dev/null || true
        sleep 0.05
    done
    echo "still running:$left" >&2
}

# with_program PROGRAM FUNCTION [ARG...]: starts PROGRAM on the private
# server, waits (up to 20 s) for its main window, found by its title
# main_title (which load_layout of layout.sh sets), then calls FUNCTION with
# the window's id and the ARGs. The program must still run afterwards; it
# is stopped then. Its output goes to $program_log.
with_program() {
    local program=$1 fn=$2 pid wid dir
    shift 2
    [ -n "${main_title:-}" ] || { echo "with_program: no main_title: load the layout table first" >&2; exit 2; }
    require xdotool xdotool
    new_scratch dir
    program_log=$dir/program.log
    "$program" >"$program_log" 2>&1 &
    pid=$!
    at_exit "stop_process $pid"
    wid=$(timeout 20 xdotool search --sync --onlyvisible --name "^$main_title\$" | head -1) ||
        { echo "no window titled '$main_title' within 20 s" >&2; cat "$program_log" >&2; exit 1; }
    "$fn" "$wid" "$@"
    kill -0 "$pid" 2>/dev/null || { echo "the program ended during the run" >&2; cat "$program_log" >&2; exit 1; }
    stop_process "$pid"
}
