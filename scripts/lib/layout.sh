# shellcheck shell=bash
# The windows' design as the build writes it (layout.tsv in the build
# folder, see tools/export_layout.cpp): one row a control, its window's
# name, its own name, and its rectangle in pixels from the top-left corner
# of its window's inside area; a window's own row gives its place on the
# screen and its inside size. Rows starting "title" give the windows'
# titles, rows starting "menu" the menus' captions; the others (colours,
# messages, focus rings) are not read here.
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

declare -A ttt_layout=() ttt_title=() ttt_menu=()

# load_layout FILE: fills ttt_layout, ttt_title (window -> title) and
# ttt_menu (menu or item -> caption with its '&'), and sets main_title to
# the main window's title.
load_layout() {
    [ -s "$1" ] || { echo "$(basename "$0"): no layout table at $1 (the build writes it)" >&2; exit 1; }
    local first second rest
    while IFS=$'\t' read -r first second rest; do
        case $first in
        '#'* | colour | message | ring) ;;
        title) ttt_title[$second]=$rest ;;
        menu)
            # A separator's empty caption leaves no tab behind.
            if [[ $rest == *$'\t'* ]]; then ttt_menu[${rest%%$'\t'*}]=${rest#*$'\t'}; else ttt_menu[$rest]=''; fi
            ;;
        *) ttt_layout[$first/$second]=${rest//$'\t'/ } ;;
        esac
    done <"$1"
    # shellcheck disable=SC2034  # read by xserver.sh's with_program
    main_title=${ttt_title[TttMain]:?no title of TttMain in $1}
}

# access_key VAR MENU_ITEM: VAR becomes the item's access key, in lower
# case (the key xdotool sends).
access_key() {
    local caption=${ttt_menu[$2]:-}
    [[ $caption == *'&'?* ]] || { echo "$(basename "$0"): no access key of the menu item $2 in the layout" >&2; exit 1; }
    caption=${caption#*&}
    printf -v "$1" %s "${caption:0:1}"
    printf -v "$1" %s "${!1,,}"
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
