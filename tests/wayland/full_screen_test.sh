#!/usr/bin/env bash
# Full screen, given by the compositor, is taken back by the program and
# leaves no trace: on sway or on KDE's KWin, the main window is made full
# screen several times, with a busy loop beside the program. A compositor
# puts a state that a window acknowledged into effect only with the
# window's next frame (KWin, until then, goes on showing the window full
# screen, without its title bar, at the screen's corner); so each time,
# once the program has answered the compositor, its last acknowledgement of
# a configure must be followed by a commit of its surface, as the
# program's own protocol log shows, and the compositor must no longer show
# the window full screen: KWin must show it, title bar and all, where it
# was before. (Where sway puts it back is sway's own rule: sway 1.7 floats
# it again at its size, sway 1.10 tiles it.)
# usage: full_screen_test.sh sway|kwin PROGRAM [TIMES]
# shellcheck source=../../scripts/lib/wayland.sh
source "$(dirname "$0")/../../scripts/lib/wayland.sh"
compositor=$1
program=$(realpath "$2")
times=${3:-5}

# For each compositor: make_full_screen APP_ID, and state APP_ID, which
# prints a line that starts with 0 where the window is not full screen.
case $compositor in
sway)
    require swaymsg sway
    make_full_screen() { swaymsg -q "[app_id=\"$1\"] fullscreen enable"; }
    # The window's full-screen mode and size in sway's tree.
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
    ;;
kwin)
    # KWin's own menu (Alt+F3 > More Actions > Fullscreen) sets the same
    # property of the window.
    make_full_screen() {
        kwin_script "windows().forEach(function (w) { if (w.desktopFileName == \"$1\") w.fullScreen = true; });" >/dev/null
    }
    # Full screen (1) or not (0), and the window's frame, title bar
    # included: place and size.
    state() {
        kwin_script "windows().forEach(function (w) {
            var g = w.frameGeometry;
            if (w.desktopFileName == \"$1\")
                say((w.fullScreen ? 1 : 0) + \" \" + g.x + \",\" + g.y + \" \" + g.width + \"x\" + g.height);
        });"
    }
    ;;
*)
    echo "usage: full_screen_test.sh sway|kwin PROGRAM [TIMES]" >&2
    exit 2
    ;;
esac

declare scratch
new_scratch scratch
"start_$compositor"
timeout 600 sh -c 'while :; do :; done' &
at_exit "stop_process $!"

QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$program" >/dev/null 2>"$scratch/protocol.log" &
ppid_=$!
at_exit "stop_process $ppid_"

acks() { grep -c ' -> xdg_surface[@#][0-9]*\.ack_configure' "$scratch/protocol.log" || true; }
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

app_id() { grep -o 'set_app_id("[^"]*")' "$scratch/protocol.log" | head -1 | cut -d'"' -f2 || true; }
app_id=$(app_id)
for _ in $(seq 100); do
    [ -n "$app_id" ] && [ -n "$(state "$app_id")" ] && break
    sleep 0.2
    app_id=$(app_id)
done
if [ -z "$app_id" ] || [ -z "$(state "$app_id")" ]; then
    echo "FAILED: no window of the program in $compositor"
    exit 1
fi
quiet
first=$(state "$app_id")
echo "$compositor shows the window at ${first#* } before"

failures=0
for n in $(seq "$times"); do
    before=$(acks)
    make_full_screen "$app_id"
    quiet
    kill -0 "$ppid_" 2>/dev/null || { echo "FAILED: the program ended"; exit 1; }
    left=$(unanswered) now=$(state "$app_id")
    faults=()
    [ "$(acks)" -gt "$before" ] || faults+=("the program acknowledged no configure after the full-screen request")
    [ -z "$left" ] || faults+=("$left acknowledged the compositor's last configure but sent no frame after it")
    [ "${now%% *}" = 0 ] || faults+=("$compositor still shows the window full screen ('$now')")
    # KWin gives the window back its place and its title bar.
    [ "$compositor" != kwin ] || [ "${now#* }" = "${first#* }" ] ||
        faults+=("$compositor shows the window at ${now#* }, not at ${first#* }")
    if [ ${#faults[@]} -gt 0 ]; then
        failures=$((failures + 1))
        for f in "${faults[@]}"; do echo "FAILED $n: $f"; done
    else
        echo "$n: $(($(acks) - before)) configures acknowledged, the last followed by a frame; $compositor shows the window at ${now#* }"
    fi
done
if [ "$failures" -gt 0 ]; then
    grep -E 'configure|ack_|commit|fullscreen' "$scratch/protocol.log" | tail -30
    echo "FAILED: $failures of $times times"
    exit 1
fi
echo "full screen taken back $times times, each time answered with a frame"
