#!/usr/bin/env bash
# Windows of the program destroyed by another client, as `xdotool
# windowclose` or a dying window manager does. The loss of the main window
# ends the program with status 0; the loss of the help or about window ends
# its modal display, and the main window takes input again. Either way the
# program prints nothing. Runs on a private Xvfb.
# usage: lost_window_test.sh PROGRAM
set -uo pipefail
program=$(realpath "$1")
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (package ${tool,,}; scripts/deps.sh x11)"; exit 1; }
done
fail=0
scratch=$(mktemp -d)
xpid='' pid=''
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    if [ -n "$xpid" ]; then kill "$xpid" 2>/dev/null; wait "$xpid" 2>/dev/null; fi
    rm -rf "$scratch"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
xpid=$!
for _ in $(seq 200); do [ -s "$scratch/display" ] && break; sleep 0.05; done
[ -s "$scratch/display" ] || { echo "Xvfb did not start"; cat "$scratch/xvfb.log"; exit 1; }
export DISPLAY=":$(tr -dc 0-9 <"$scratch/display")"

# The visible window titled $1, waited for.
window() { timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1; }
# The Game menu's item with access key $1, through the keyboard on the main window.
menu() {
    xdotool windowfocus --sync "$main" && xdotool key --clearmodifiers alt+g && sleep 0.3 && xdotool key "$1"
}
start() {
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_CURRENT_DESKTOP DBUS_SESSION_BUS_ADDRESS=disabled: \
        "$program" >"$scratch/out" 2>&1 &
    pid=$!
    main=$(window 'Tic tac toe')
    [ -n "$main" ] || { echo "$1: no main window"; fail=1; return 1; }
    sleep 0.3
}
# The program must have ended by itself with status 0 and printed nothing.
ended() {
    local status
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then
        echo "$1: still running 5 s later"; kill "$pid"; fail=1
    fi
    wait "$pid"; status=$?; pid=''
    [ "$status" -eq 0 ] || { echo "$1: status $status"; fail=1; }
    [ -s "$scratch/out" ] && { echo "$1: printed:"; cat "$scratch/out"; fail=1; }
}

row="main window destroyed"
if start "$row"; then
    xdotool windowclose "$main"
    ended "$row"
fi

row="help, then about destroyed; End from the menu afterwards"
if start "$row"; then
    for item in h:Help a:About; do
        menu "${item%%:*}"
        dialog=$(window "${item#*:}")
        if [ -z "$dialog" ]; then
            echo "$row: the main window took no input for ${item#*:}"; fail=1; break
        fi
        xdotool windowclose "$dialog"
        sleep 0.3
    done
    menu e
    ended "$row"
fi
exit $fail
