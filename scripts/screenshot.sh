#!/usr/bin/env bash
# Takes a PNG screenshot of the real program on a private X server (no window
# manager), after an optional chain of xdotool commands. Builds the program
# first (in $TTT_BUILD_DIR, default build), unless TTT_PROGRAM names the
# program to run. The main window is found by its title in the build's
# layout table (layout.tsv in that folder, or the file TTT_LAYOUT names).
# No Qt platform theme unless TTT_SHOT_THEME names one (gtk3
# with GTK_THEME=Adwaita:dark and XDG_CURRENT_DESKTOP=GNOME shows a dark
# colour scheme).
# usage: see usage() below, which prints it when OUT.png is missing.
# shellcheck source=lib/xserver.sh
source "$(dirname "$0")/lib/xserver.sh"
# shellcheck source=lib/build.sh
source "$ttt_lib/build.sh"
# shellcheck source=lib/layout.sh
source "$ttt_lib/layout.sh"

mode=window
if [ "${1:-}" = --screen ]; then mode=screen; shift; fi
usage() {
    cat >&2 <<'USAGE'
usage: scripts/screenshot.sh [--screen] OUT.png [XDOTOOL_COMMAND...]
  --screen  capture the screen at the window's place instead of the window
            alone, so that menus and dialogs over it show too
  XDOTOOL_COMMAND  chained after the search for the main window, which is
            %1 in it; coordinates with --window are inside the window:
  scripts/screenshot.sh out.png mousemove --window %1 180 60 click 1
USAGE
    exit 2
}
[ $# -ge 1 ] || usage
out=$(realpath -m "$1")
shift

if [ -n "${TTT_PROGRAM:-}" ]; then
    program=$(realpath "$TTT_PROGRAM")
else
    build_program shot
    program=$ttt_build/app/tictactoe
fi
load_layout "${TTT_LAYOUT:-$(realpath -m "${TTT_BUILD_DIR:-$ttt_root/build}")/layout.tsv}"
require import imagemagick

# shoot WINDOW OUT [XDOTOOL_COMMAND...]
shoot() {
    local wid=$1 out=$2
    shift 2
    if [ $# -gt 0 ]; then
        xdotool search --onlyvisible --name "^$main_title\$" "$@"
    fi
    # shellcheck disable=SC2317  # called through settle_capture
    capture() {
        if [ "$mode" = screen ]; then
            eval "$(xdotool getwindowgeometry --shell "$wid")"
            # shellcheck disable=SC2153  # X, Y, WIDTH, HEIGHT come from the eval
            import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$1"
        else
            import -window "$wid" "$1"
        fi
    }
    # Until two captures in a row agree (at most about 3 s).
    settle_capture "$out" 30 0.1 capture
}

# Qt falls back to its own look, without a word, where the theme asked
# for is missing.
if [ "${TTT_SHOT_THEME:-}" = gtk3 ] && ! dpkg-query -W -f='${Status}' qt6-gtk-platformtheme 2>/dev/null | grep -q 'ok installed'; then
    echo "$(basename "$0"): no Qt GTK 3 theme: install the Debian package qt6-gtk-platformtheme" >&2
    exit 1
fi
start_xserver
export QT_QPA_PLATFORMTHEME=${TTT_SHOT_THEME:-}
with_program "$program" shoot "$out" "$@"
echo "$out"
