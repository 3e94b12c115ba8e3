#!/usr/bin/env bash
# The three windows on a private X server, once without a window manager and
# once under one (openbox): each window's frame has its top-left corner at
# the window's place (without a manager frame and window coincide), and each
# tells the window manager that it cannot be resized. Skipped (77) where the
# X server tools are missing.
# usage: frames_test.sh PROGRAM
set -uo pipefail
program=$1
for tool in Xvfb xdotool xprop xwininfo openbox; do
    command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
done

scratch=$(mktemp -d)
pids=()
cleanup() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
    pids=()
}
trap 'cleanup; rm -rf "$scratch"' EXIT
# Checks run in command substitutions too: failures are counted in a file.
fail() { echo "FAIL: $*" >&2; echo "$*" >>"$scratch/failures"; }

# The frame's top-left corner of window $1: its inside corner less the
# frame extents the window manager reports (none without one).
frame_corner() {
    local x y extents left=0 top=0
    x=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left X: *//p')
    y=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left Y: *//p')
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p')
    if [ -n "$extents" ]; then
        IFS=', ' read -r left _ top _ <<<"$extents"
    fi
    echo "$((x - left)),$((y - top))"
}

# The Motif hints of window $1 must leave out resizing: the functions
# without MWM_FUNC_RESIZE (2) and the decorations without the resize
# handles (4), both fields marked as given (flags 1 and 2).
check_no_resize() {
    local name=$1 hints flags functions decorations
    hints=$(xprop -id "$2" _MOTIF_WM_HINTS | sed -n 's/.*= *//p')
    [ -n "$hints" ] || { fail "$name: no _MOTIF_WM_HINTS"; return; }
    IFS=', ' read -r flags functions decorations _ <<<"$hints"
    if (((flags & 3) != 3 || (functions & 2) != 0 || (decorations & 4) != 0)); then
        fail "$name: _MOTIF_WM_HINTS $hints offer resizing"
    fi
}

check_window() { # NAME TITLE EXPECTED_CORNER [WM]
    local wid corner
    wid=$(timeout 10 xdotool search --sync --onlyvisible --name "^$2\$" | head -1)
    [ -n "$wid" ] || { fail "$1: no window titled '$2'"; return 1; }
    # Under a window manager the frame arrives a moment after the window.
    for _ in $(seq 50); do
        [ -z "$4" ] || [ -n "$(xprop -id "$wid" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p')" ] && break
        sleep 0.1
    done
    sleep 0.2
    corner=$(frame_corner "$wid")
    [ "$corner" = "$3" ] || fail "$1${4:+ under $4}: frame at $corner, not at $3"
    check_no_resize "$1" "$wid"
    echo "$wid"
}

run() { # [WM]
    local wm=${1:-} main help about
    Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp -noreset 3>"$scratch/display" >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 200); do [ -s "$scratch/display" ] && break; sleep 0.05; done
    export DISPLAY=":$(tr -dc 0-9 <"$scratch/display")"
    : >"$scratch/display"
    if [ -n "$wm" ]; then
        "$wm" >/dev/null 2>&1 &
        pids+=($!)
        for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' && break; sleep 0.05; done
    fi
    env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME= \
        "$program" >"$scratch/program.log" 2>&1 &
    pids+=($!)

    # Places in pixels: the main window at 2745, 1800 twips, the help
    # window at 1710, 1395, the about window at 2325, 2175.
    main=$(check_window main 'Tic tac toe' 183,120 "$wm") || { cleanup; return; }
    focus() { xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1"; }
    focus "$main"
    xdotool key --clearmodifiers alt+g; sleep 0.3; xdotool key h
    help=$(check_window help Help 114,93 "$wm") || { cleanup; return; }
    xdotool key --clearmodifiers alt+o
    for _ in $(seq 50); do xdotool search --onlyvisible --name '^Help$' >/dev/null || break; sleep 0.1; done
    focus "$main"
    xdotool key --clearmodifiers alt+g; sleep 0.3; xdotool key a
    about=$(check_window about About 155,145 "$wm") || { cleanup; return; }
    cleanup
}

run
run openbox
[ ! -s "$scratch/failures" ] || exit 1
echo "all frames in place and fixed"
