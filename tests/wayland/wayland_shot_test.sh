#!/usr/bin/env bash
# The real program on Wayland: a headless weston with a private runtime
# directory, the program started with only WAYLAND_DISPLAY set (no DISPLAY),
# and a screenshot of weston's screen. The window's contents there must
# equal, pixel for pixel, the program's window in a screenshot on a private
# X server, and pass the X11 window's checks.
# A missing tool fails the test (the screenshot script checks its own).
# usage: wayland_shot_test.sh PROGRAM FIND_WINDOW CHECKER SCREENSHOT_SCRIPT
# shellcheck source=../../scripts/lib/wayland.sh
source "$(dirname "$0")/../../scripts/lib/wayland.sh"
program=$(realpath "$1") find_window=$2 checker=$3 screenshot=$4
require weston-screenshooter weston
declare scratch
new_scratch scratch
mkdir "$scratch/shots"

# The window on X11, for comparison.
TTT_PROGRAM=$program "$screenshot" "$scratch/x11.png" >/dev/null 2>"$scratch/x11.log" ||
    { cat "$scratch/x11.log"; exit 1; }

# The screenshooter wants weston's debugging protocols.
start_weston --debug
"$program" >"$scratch/program.log" 2>&1 &
ppid_=$!
at_exit "stop_process $ppid_"

# Screenshots until the window's contents are found (at most about 15 s).
found=''
for _ in $(seq 50); do
    sleep 0.3
    kill -0 "$ppid_" 2>/dev/null || { echo "the program ended:"; cat "$scratch/program.log"; exit 1; }
    rm -f "$scratch/shots/"*
    (cd "$scratch/shots" && weston-screenshooter >/dev/null 2>&1) || continue
    shot=$(ls "$scratch/shots/"*.png 2>/dev/null | head -1)
    [ -n "$shot" ] || continue
    set +e
    found=$("$find_window" "$shot" "$scratch/x11.png")
    status=$?
    set -e
    [ "$status" -ne 1 ] && break
done
if [ -z "$found" ] || [ "$found" = "not found" ]; then
    echo "the window's contents on Wayland differ from X11's"
    [ -n "${shot:-}" ] && cp "$shot" "${TTT_KEEP_SHOT:-/dev/null}" 2>/dev/null
    cat "$scratch/program.log"
    exit 1
fi
[ -n "${TTT_KEEP_SHOT:-}" ] && cp "$shot" "$TTT_KEEP_SHOT"
echo "$found"

[ -s "$scratch/program.log" ] && { echo "the program printed:"; cat "$scratch/program.log"; exit 1; }
"$checker" "$scratch/x11.png"
