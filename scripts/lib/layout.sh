# shellcheck shell=bash
# The windows' layout as the build writes it (layout.tsv in the build
# folder): one row a control, its window's name, its own name, and its
# rectangle in pixels from the top-left corner of its window's inside area.
# A window's own row gives its place on the screen and its inside size.
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

declare -A ttt_layout=()

# load_layout FILE
load_layout() {
    [ -s "$1" ] || { echo "$(basename "$0"): no layout table at $1 (the build writes it)" >&2; exit 1; }
    local window control x y w h
    while read -r window control x y w h; do
        [ "${window:0:1}" = '#' ] || ttt_layout[$window/$control]="$x $y $w $h"
    done <"$1"
}

# place VAR WINDOW CONTROL: the array VAR becomes (x y width height).
place() {
    [ -n "${ttt_layout[$2/$3]:-}" ] || { echo "$(basename "$0"): no $3 in the layout of $2" >&2; exit 1; }
    read -r -a "$1" <<<"${ttt_layout[$2/$3]}"
}

# centre VAR WINDOW CONTROL: the array VAR becomes (x y) of the control's
# middle.
centre() {
    local r
    place r "$2" "$3"
    read -r -a "$1" <<<"$((r[0] + r[2] / 2)) $((r[1] + r[3] / 2))"
}
