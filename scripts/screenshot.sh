#!/usr/bin/env bash
# Takes a PNG screenshot of the real program on a private X server (Xvfb,
# 1024x768, 24-bit, 96 dpi, no window manager) inside its own session bus,
# after an optional chain of xdotool commands, then stops everything it
# started. Builds the program first if needed (in $TTT_BUILD_DIR, default
# build), unless TTT_PROGRAM names the program to run. No Qt platform theme
# unless TTT_SHOT_THEME names one (gtk3 with GTK_THEME=Adwaita:dark and
# XDG_CURRENT_DESKTOP=GNOME shows a dark colour scheme).
# usage: see usage() below, which prints it when OUT.png is missing.
set -euo pipefail
self=$(realpath "$0")

# Second stage, run by the first inside dbus-run-session: start the program,
# drive it, capture it.
if [ "${TTT_SHOT_STAGE:-}" = inner ]; then
    mode=$1 out=$2 program=$3
    shift 3
    QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=${TTT_SHOT_THEME:-} "$program" >"$TTT_SHOT_SCRATCH/program.log" 2>&1 &
    pid=$!
    trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT
    wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tic tac toe$' | head -1) ||
        { echo "screenshot: no window titled 'Tic tac toe' within 20 s" >&2; cat "$TTT_SHOT_SCRATCH/program.log" >&2; exit 1; }
    if [ -n "${TTT_SHOT_DRIVER:-}" ]; then
        # A driver plays the window and takes its own screenshots.
        "$TTT_SHOT_DRIVER" "$wid" "$out"
        exit
    fi
    if [ $# -gt 0 ]; then
        xdotool search --onlyvisible --name '^Tic tac toe$' "$@"
    fi
    capture() {
        if [ "$mode" = screen ]; then
            eval "$(xdotool getwindowgeometry --shell "$wid")"
            # shellcheck disable=SC2153  # X, Y, WIDTH, HEIGHT come from the eval
            import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$1"
        else
            import -window "$wid" "$1"
        fi
    }
    # The window is mapped before it is painted, and a click repaints it
    # later: capture until two captures in a row agree (at most about 3 s).
    capture "$TTT_SHOT_SCRATCH/a.png"
    for _ in $(seq 30); do
        sleep 0.1
        capture "$TTT_SHOT_SCRATCH/b.png"
        cmp -s "$TTT_SHOT_SCRATCH/a.png" "$TTT_SHOT_SCRATCH/b.png" && break
        mv "$TTT_SHOT_SCRATCH/b.png" "$TTT_SHOT_SCRATCH/a.png"
    done
    mv "$TTT_SHOT_SCRATCH/a.png" "$out"
    kill -0 "$pid" 2>/dev/null || { echo "screenshot: the program ended during the run" >&2; exit 1; }
    exit 0
fi

mode=window
if [ "${1:-}" = --screen ]; then mode=screen; shift; fi
usage() {
    cat >&2 <<'EOF'
usage: scripts/screenshot.sh [--screen] OUT.png [XDOTOOL_COMMAND...]
  --screen  capture the screen at the window's place instead of the window
            alone, so that menus and dialogs over it show too
  XDOTOOL_COMMAND  chained after the search for the main window, which is
            %1 in it; coordinates with --window are inside the window:
  scripts/screenshot.sh out.png mousemove --window %1 180 60 click 1
EOF
    exit 2
}
[ $# -ge 1 ] || usage
out=$(realpath -m "$1")
shift

cd "$(dirname "$0")/.."
if [ -n "${TTT_PROGRAM:-}" ]; then
    # A program built elsewhere (the tests pass theirs): no set-up here.
    program=$(realpath "$TTT_PROGRAM")
else
    scripts/deps.sh build shot
    build=${TTT_BUILD_DIR:-build}
    [ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build" --parallel "$(nproc)" --target tictactoe >/dev/null
    program=$(realpath "$build/app/tictactoe")
fi

scratch=$(mktemp -d)
token=screenshot-$$-$RANDOM
xpid=''
# shellcheck disable=SC2317  # called through cleanup
ours() { # the processes started here, the bus's included, by the token in their environment
    local f p
    for f in /proc/[0-9]*/environ; do
        if grep -qzx "TTT_SHOT_TOKEN=$token" "$f" 2>/dev/null; then
            p=${f#/proc/}; echo "${p%/environ}"
        fi
    done
}
# shellcheck disable=SC2317  # called through the EXIT trap
cleanup() {
    local p left
    for p in $(ours); do kill "$p" 2>/dev/null || true; done
    for _ in $(seq 40); do
        left=$(ours)
        [ -z "$left" ] && break
        sleep 0.05
    done
    [ -z "$left" ] || echo "screenshot: still running: $left" >&2
    if [ -n "$xpid" ]; then kill "$xpid" 2>/dev/null || true; wait "$xpid" 2>/dev/null || true; fi
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp -noreset \
    3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
xpid=$!
for _ in $(seq 200); do [ -s "$scratch/display" ] && break; sleep 0.05; done
[ -s "$scratch/display" ] || { echo "screenshot: Xvfb did not start:" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }

mkdir -m 700 "$scratch/home" "$scratch/run"
env -u QT_QPA_PLATFORMTHEME -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS \
    DISPLAY=":$(tr -dc 0-9 <"$scratch/display")" HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run" \
    TTT_SHOT_STAGE=inner TTT_SHOT_SCRATCH="$scratch" TTT_SHOT_TOKEN="$token" \
    dbus-run-session -- "$self" "$mode" "$out" "$program" "$@"
echo "$out"
