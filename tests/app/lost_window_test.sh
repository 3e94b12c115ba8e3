#!/usr/bin/env bash
# Windows of the program destroyed by another client, as `xdotool
# windowclose` or a dying window manager does. The loss of the main window
# ends the program with status 0; the loss of the help or about window ends
# its modal display, and the main window takes input again. Either way the
# program prints nothing. Runs on a private X server with its own bus.
# usage: lost_window_test.sh PROGRAM LAYOUT (the build's layout.tsv, for the
# windows' titles and the menu's access keys)
# shellcheck source=../../scripts/lib/xserver.sh
source "$(dirname "$0")/../../scripts/lib/xserver.sh"
# shellcheck source=../../scripts/lib/layout.sh
source "$ttt_lib/layout.sh"
load_layout "$2"
declare game_key help_key about_key end_key
access_key game_key Gioco
access_key help_key Aiuto
access_key about_key Info
access_key end_key Fine
# Each check counts its failure and the rows go on.
set +e
program=$(realpath "$1")
require xdotool xdotool
fail=0 pid=''
declare scratch
new_scratch scratch
start_xserver
# shellcheck disable=SC2016  # the program running at exit, if any
at_exit '[ -z "$pid" ] || stop_process "$pid"'

# The visible window titled $1, waited for.
window() { timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1; }
# The Game menu's item with access key $1, through the keyboard on the main window.
menu() {
    xdotool windowfocus --sync "$main" && xdotool key --clearmodifiers "alt+$game_key" && sleep 0.3 && xdotool key "$1"
}
start() {
    "$program" >"$scratch/out" 2>&1 &
    pid=$!
    main=$(window "$main_title")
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
    for item in "$help_key:${ttt_title[TttAiuto]}" "$about_key:${ttt_title[JTInfo]}"; do
        menu "${item%%:*}"
        dialog=$(window "${item#*:}")
        if [ -z "$dialog" ]; then
            echo "$row: the main window took no input for ${item#*:}"; fail=1; break
        fi
        xdotool windowclose "$dialog"
        sleep 0.3
    done
    menu "$end_key"
    ended "$row"
fi
exit $fail
