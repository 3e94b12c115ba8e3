#!/usr/bin/env bash
# The three windows on a private X server, once without a window manager and
# once under one (openbox): each window's frame has its top-left corner at
# the window's place in the layout table (without a manager frame and window
# coincide), and each tells the window manager that it can be neither
# resized nor maximised.
# usage: frames_test.sh PROGRAM LAYOUT_TABLE
# shellcheck source=../../scripts/lib/xserver.sh
source "$(dirname "$0")/../../scripts/lib/xserver.sh"
# shellcheck source=../../scripts/lib/layout.sh
source "$ttt_lib/layout.sh"
program=$1
load_layout "$2"
declare game_key help_key about_key
access_key game_key Gioco
access_key help_key Aiuto
access_key about_key Info
for tool in xprop xwininfo; do require "$tool" x11-utils; done
require xdotool xdotool
require openbox openbox
declare scratch
new_scratch scratch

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

# The Motif hints of window $1 must leave out resizing and maximising: the
# functions without MWM_FUNC_RESIZE (2) and MWM_FUNC_MAXIMIZE (16), the
# decorations without the resize handles (4) and the maximise button (64),
# both fields marked as given (flags 1 and 2).
check_no_resize() {
    local name=$1 hints flags functions decorations
    hints=$(xprop -id "$2" _MOTIF_WM_HINTS | sed -n 's/.*= *//p')
    [ -n "$hints" ] || { fail "$name: no _MOTIF_WM_HINTS"; return; }
    IFS=', ' read -r flags functions decorations _ <<<"$hints"
    if (((flags & 3) != 3 || (functions & 18) != 0 || (decorations & 68) != 0)); then
        fail "$name: _MOTIF_WM_HINTS $hints offer resizing or maximising"
    fi
}

check_window() { # NAME TITLE [WM]: prints the window's id
    local wid corner p
    wid=$(timeout 10 xdotool search --sync --onlyvisible --name "^$2\$" | head -1)
    [ -n "$wid" ] || { fail "$1: no window titled '$2'"; return 1; }
    # Under a window manager the frame arrives a moment after the window.
    for _ in $(seq 50); do
        [ -z "$3" ] || [ -n "$(xprop -id "$wid" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p')" ] && break
        sleep 0.1
    done
    sleep 0.2
    corner=$(frame_corner "$wid")
    place p "$1" "$1"
    [ "$corner" = "${p[0]},${p[1]}" ] || fail "$1${3:+ under $3}: frame at $corner, not at ${p[0]},${p[1]}"
    check_no_resize "$1" "$wid"
    echo "$wid"
}

# The three windows opened in turn on a fresh server, under the window
# manager WM if one is named.
run() { # [WM]
    local wm=${1:-} main
    start_xserver
    if [ -n "$wm" ]; then
        "$wm" >/dev/null 2>&1 &
        at_exit "stop_process $!"
        for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' && break; sleep 0.05; done
    fi
    "$program" >"$scratch/program.log" 2>&1 &
    at_exit "stop_process $!"

    main=$(check_window TttMain "$main_title" "$wm") || return 0
    focus() { xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1"; }
    focus "$main"
    xdotool key --clearmodifiers "alt+$game_key"; sleep 0.3; xdotool key "$help_key"
    check_window TttAiuto "${ttt_title[TttAiuto]}" "$wm" >/dev/null || return 0
    xdotool key --clearmodifiers alt+o
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "^${ttt_title[TttAiuto]}\$" >/dev/null || break
        sleep 0.1
    done
    focus "$main"
    xdotool key --clearmodifiers "alt+$game_key"; sleep 0.3; xdotool key "$about_key"
    check_window JTInfo "${ttt_title[JTInfo]}" "$wm" >/dev/null || return 0
}

(run)
(run openbox)
[ ! -s "$scratch/failures" ] || exit 1
echo "all frames in place and fixed"
