#!/usr/bin/env bash
# Full screen, given by the compositor, is taken back by the program and
# leaves no trace: on sway, the main window is made full screen several
# times, with a busy loop beside the program. A compositor puts a state
# that a window acknowledged into effect only with the window's next
# frame (KDE's KWin, until then, goes on showing the window full screen);
# so each time, once the program has answered the compositor, its last
# acknowledgement of a configure must be followed by a commit of its
# surface, as the program's own protocol log shows, and sway must no
# longer show the window full screen. (Where sway puts it back is sway's
# own rule: sway 1.7 floats it again at its size, sway 1.10 tiles it.)
# usage: full_screen_test.sh PROGRAM
# shellcheck source=../../scripts/lib/wayland.sh
source "$(dirname "$0")/../../scripts/lib/wayland.sh"
program=$(realpath "$1")
require swaymsg sway
times=5

declare scratch
new_scratch scratch
start_sway
timeout 600 sh -c 'while :; do :; done' &
at_exit "stop_process $!"

QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$program" >/dev/null 2>"$scratch/protocol.log" &
ppid_=$!
at_exit "stop_process $ppid_"

acks() { grep -c ' -> xdg_surface[@#][0-9]*\.ack_configure' "$scratch/protocol.log" || true; }
# state: the main window's full-screen mode and size in sway's tree.
state() {
    swaymsg -r -t get_tree | /usr/bin/python3 -c '
import json, sys
def walk(node):
    if node.get("app_id") == sys.argv[1]:
        print(node["fullscreen_mode"], node["rect"]["width"], node["rect"]["height"])
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))' "$1"
}
# unanswered: each xdg_surface whose last configure the program
# acknowledged with no commit of its surface after it. The log names an
# object interface@id up to libwayland 1.21, interface#id after.
unanswered() {
    awk '
        match($0, /get_xdg_surface\(new id xdg_surface[@#][0-9]+, wl_surface[@#][0-9]+\)/) {
            split(substr($0, RSTART, RLENGTH), f, /[@#,)]/)
            surface[f[2]] = f[4]
        }
        / -> xdg_surface[@#][0-9]+\.ack_configure/ {
            match($0, /xdg_surface[@#][0-9]+/)
            waiting[substr($0, RSTART + 12, RLENGTH - 12)] = 1
        }
        / -> wl_surface[@#][0-9]+\.commit\(\)/ {
            match($0, /wl_surface[@#][0-9]+/)
            s = substr($0, RSTART + 11, RLENGTH - 11)
            for (x in waiting) if (surface[x] == s) delete waiting[x]
        }
        END { for (x in waiting) print "xdg_surface " x }
    ' "$scratch/protocol.log"
}
# quiet: waits until the protocol log has not grown for a second (at most
# about 15 s).
quiet() {
    local size=-1 now
    for _ in $(seq 30); do
        sleep 1
        now=$(stat -c %s "$scratch/protocol.log")
        [ "$now" != "$size" ] || return 0
        size=$now
    done
}

app_id=$(grep -o 'set_app_id("[^"]*")' "$scratch/protocol.log" | head -1 | cut -d'"' -f2 || true)
for _ in $(seq 100); do
    [ -n "$app_id" ] && [ -n "$(state "$app_id")" ] && break
    sleep 0.2
    app_id=$(grep -o 'set_app_id("[^"]*")' "$scratch/protocol.log" | head -1 | cut -d'"' -f2 || true)
done
if [ -z "$app_id" ] || [ -z "$(state "$app_id")" ]; then
    echo "FAILED: no window of the program in sway"
    exit 1
fi
quiet
echo "sway shows the window at $(state "$app_id" | cut -d' ' -f2-) before"

failures=0
for n in $(seq "$times"); do
    before=$(acks)
    swaymsg -q "[app_id=\"$app_id\"] fullscreen enable"
    quiet
    kill -0 "$ppid_" 2>/dev/null || { echo "FAILED: the program ended"; exit 1; }
    left=$(unanswered) now=$(state "$app_id")
    if [ "$(acks)" -le "$before" ]; then
        echo "FAILED $n: the program acknowledged no configure after the full-screen request"
        failures=$((failures + 1))
    elif [ -n "$left" ]; then
        echo "FAILED $n: $left acknowledged the compositor's last configure but sent no frame after it"
        failures=$((failures + 1))
    elif [ "${now%% *}" != 0 ]; then
        echo "FAILED $n: sway still shows the window full screen ('$now': mode, width, height)"
        failures=$((failures + 1))
    else
        echo "$n: $(($(acks) - before)) configures acknowledged, the last followed by a frame; sway shows the window at ${now#* }"
    fi
done
if [ "$failures" -gt 0 ]; then
    grep -E 'configure|ack_|commit|fullscreen' "$scratch/protocol.log" | tail -30
    exit 1
fi
echo "full screen taken back $times times, each time answered with a frame"
