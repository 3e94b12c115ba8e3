#!/usr/bin/env bash
# The real program on Wayland: a headless weston with a private runtime
# directory, the program started with only WAYLAND_DISPLAY set (no DISPLAY),
# and a screenshot of weston's screen. The window's contents there must
# equal, pixel for pixel, the program's window in a screenshot on a private
# X server, and pass the X11 window's checks.
# A missing tool fails the test.
# usage: wayland_shot_test.sh PROGRAM FIND_WINDOW CHECKER SCREENSHOT_SCRIPT
set -euo pipefail
here=$(dirname "$(realpath "$0")")
# shellcheck source=need.sh
. "$here/need.sh"
program=$(realpath "$1") find_window=$2 checker=$3 screenshot=$4
need weston weston
need weston-screenshooter weston
need Xvfb xvfb
need xdotool xdotool
need import imagemagick
need dbus-run-session dbus

scratch=$(mktemp -d)
wpid='' ppid_=''
cleanup() {
    local p
    for p in $ppid_ $wpid; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT
mkdir -m 700 "$scratch/run" "$scratch/shots"

# The window on X11, for comparison.
TTT_PROGRAM=$program "$screenshot" "$scratch/x11.png" >/dev/null 2>"$scratch/x11.log" ||
    { cat "$scratch/x11.log"; exit 1; }

wl=(env -u DISPLAY -u QT_QPA_PLATFORM -u QT_QPA_PLATFORMTHEME -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS
    -u DBUS_SESSION_BUS_ADDRESS -u QT_WAYLAND_DECORATION -u QT_WAYLAND_DISABLE_WINDOWDECORATION
    XDG_RUNTIME_DIR="$scratch/run" WAYLAND_DISPLAY=ttt-test HOME="$scratch")
"${wl[@]}" weston --backend=headless-backend.so --use-pixman --debug --socket=ttt-test --idle-time=0 \
    >"$scratch/weston.log" 2>&1 &
wpid=$!
for _ in $(seq 100); do [ -S "$scratch/run/ttt-test" ] && break; sleep 0.1; done
[ -S "$scratch/run/ttt-test" ] || { echo "weston did not start:"; cat "$scratch/weston.log"; exit 1; }

"${wl[@]}" "$program" >"$scratch/program.log" 2>&1 &
ppid_=$!

# Screenshots until the window's contents are found (at most about 15 s).
found=''
for _ in $(seq 50); do
    sleep 0.3
    kill -0 "$ppid_" 2>/dev/null || { echo "the program ended:"; cat "$scratch/program.log"; exit 1; }
    rm -f "$scratch/shots/"*
    (cd "$scratch/shots" && "${wl[@]}" weston-screenshooter >/dev/null 2>&1) || continue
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
