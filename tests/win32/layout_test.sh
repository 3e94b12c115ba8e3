#!/usr/bin/env bash
# The Windows program's three windows under Wine at a dpi, read from the
# running program by the probe: every control of each window is where the
# design's table at that dpi (export_layout --dpi N) puts it, to the pixel,
# with the id of its row in the table, no control is missing, none is
# extra (but for windows of no size), and each window's client area has the
# design's size. The controls inside a frame are also checked against their
# places worked out by hand from the twips (the frame's place and the
# control's, each times the dpi over 1440), which do not come from the
# design's table; and the main window takes no resizing and has no
# maximise box; its Game menu, open, shows the design's separator lines.
# At 96 dpi the main window is then told that its screen's dpi became 144
# and then 96 again (as Windows tells a window moved to a screen of 150 %
# and back), and must take the design's places at each, and at 96 again
# its inside size, the whole inside area below its menu bar.
# usage: layout_test.sh PROGRAM.exe PROBE.exe EXPORT_LAYOUT DPI
# The awk programs for wait_for are in single quotes on purpose.
# shellcheck disable=SC2016
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
start_session "$@"

# check_layout WINDOW [controls]: the last probe's reading of WINDOW against
# the table; with "controls", of its controls only.
check_layout() {
    local window=$1 key name want got seen
    read -r -a want <<<"${ttt_layout[$window/$window]}"
    got="$(window_field "$window" 3) $(window_field "$window" 4)"
    [ "${2:-}" = controls ] || [ "$got" = "${want[2]} ${want[3]}" ] ||
        fail "$window: client area $got, not ${want[2]} ${want[3]}"
    seen=$(awk -F'\t' -v w="$window" '$1 == "control" && $2 == w { print $3 }' "$scratch/probe.txt")
    for key in "${!ttt_layout[@]}"; do
        if [ "${key%%/*}" != "$window" ] || [ "$key" = "$window/$window" ]; then continue; fi
        name=${key#*/}
        case $(grep -cxF "$name" <<<"$seen") in
        0) fail "$window: no control $name"; continue ;;
        1) ;;
        *) fail "$window: more than one control $name" ;;
        esac
        got="$(field "$window" "$name" 5) $(field "$window" "$name" 6) $(field "$window" "$name" 7) $(field "$window" "$name" 8)"
        got=${got%%$'\n'*}
        [ "$got" = "${ttt_layout[$key]}" ] || fail "$window: $name at $got, not ${ttt_layout[$key]}"
    done
    # A window outside the design may only be one of no size, that nothing
    # shows of (the main window's live region for screen readers).
    while read -r name; do
        [ -z "${ttt_layout[$window/$name]:-}" ] || continue
        got="$(field "$window" "$name" 7) $(field "$window" "$name" 8)"
        if [[ " $got " == *" 0 "* ]]; then
            echo "$window: $name, outside the design, has no size"
        else
            fail "$window: a control $name of size $got that the design does not have"
        fi
    done <<<"$seen"
    echo "$window: $(wc -l <<<"$seen") child windows checked"
}

# check_dialog WINDOW ITEM: opens WINDOW with the Game menu's ITEM by its
# keys and checks it.
check_dialog() {
    menu_by_keys "$2"
    wait_for 20 "$1 open" "$(window_shown "$1")" || return 0
    check_layout "$1"
    click "$1" "$(first_button "$1")"
    wait_for 20 "$1 closed" "$(window_gone "$1")" || true
}
# first_button WINDOW: the name of WINDOW's OK button in the probe.
first_button() {
    awk -F'\t' -v w="$1" '$1 == "control" && $2 == w && $12 == "&OK" { print $3; exit }' "$scratch/probe.txt"
}

# The places of the controls in frames, from the twips by hand: the
# frames at 180,660 and 180,2160, the option buttons 120 twips in, the
# board picture at 1560,1380 in its frame.
export_layout=$3
declare -A framed=(
    [96]='Primo(2) 20 72|Primo(1) 20 96|Brain(1) 20 168|Brain(2) 20 192|Brain(3) 20 216|Brain(4) 20 240|Picture2 116 236'
    [144]='Primo(2) 30 108|Primo(1) 30 144|Brain(1) 30 252|Brain(2) 30 288|Brain(3) 30 324|Brain(4) 30 360|Picture2 174 354'
)
[ -n "${framed[$4]:-}" ] || { echo "no places worked out by hand at $4 dpi" >&2; exit 2; }
# check_framed DPI
check_framed() {
    local row name place got dpi=$1
    IFS='|' read -r -a row <<<"${framed[$dpi]}"
    for place in "${row[@]}"; do
        name=${place%% *}
        got="$(field TttMain "$name" 5) $(field TttMain "$name" 6)"
        [ "$got" = "${place#* }" ] || fail "TttMain: $name at $got, not ${place#* } (the twips times $dpi over 1440)"
    done
}
# The main window's frame: no sizing border (WS_THICKFRAME) and no
# maximise box (WS_MAXIMIZEBOX).
check_style() {
    local style
    style=$(awk -F'\t' '$1 == "style" && $2 == "TttMain" { print $3 }' "$scratch/probe.txt")
    [ -n "$style" ] || { fail "the probe read no style of TttMain"; return; }
    (((0x$style & 0x40000) == 0)) || fail "TttMain can be resized (style $style)"
    (((0x$style & 0x10000) == 0)) || fail "TttMain has a maximise box (style $style)"
}

# The Game menu's separator lines: in a picture of the open menu, the
# column a few pixels in from its right edge, past the captions and inside
# the border, crosses one line of the shadow's grey per separator.
check_separators() {
    local want got X Y WIDTH HEIGHT game
    want=$(awk -F'\t' '$1 == "menu" && $2 == "Gioco" && $4 == "" { n++ } END { print n + 0 }' "$scratch/layout.tsv")
    access_key game Gioco
    focus_window TttMain
    xdotool key --clearmodifiers "alt+$game"
    wait_for 20 "the Game menu open" '$1 == "menu" { ok = 1 } END { exit !ok }' || return 0
    find_popup || { fail "no window of the open Game menu"; return 0; }
    settle_capture "$scratch/menu.png" 10 0.3 shoot_area "${WIDTH}x$HEIGHT+$X+$Y"
    got=$(convert "$scratch/menu.png" -crop "1x$((HEIGHT - 8))+$((WIDTH - 6))+4" +repage -depth 8 txt:- |
        awk '/#808080/ { if (!inside) n++; inside = 1; next } { inside = 0 } END { print n + 0 }')
    [ "$got" = "$want" ] || fail "the Game menu shows $got separator lines, not $want"
    echo "the Game menu: $got separator lines"
    xdotool key Escape Escape
    wait_for 20 "the Game menu closed" '$1 == "menu" { open = 1 } END { exit open }' || true
}

# change_dpi DPI [controls]: tells the main window that its screen now has
# DPI dots per inch and checks it against the design's table at that dpi
# (with "controls", its controls only).
change_dpi() {
    wine "$probe" dpi "$1" </dev/null >/dev/null 2>&1 || { fail "the probe could not change the dpi"; return 0; }
    "$export_layout" --dpi "$1" "$scratch/layout-$1.tsv"
    load_layout "$scratch/layout-$1.tsv"
    probe_now
    echo "after a change to $1 dpi:"
    check_layout TttMain "${2:-}"
    check_framed "$1"
}
# A change to 144 dpi and back. Wine draws the frame at the screen's real
# dpi whatever the window was told, while the window sizes its frame for
# the dpi it was told: at 144 the inside area comes out larger by the
# frame's growth, and only the controls are checked; back at 96, frame
# and inside area must both be the design's again.
check_dpi_change() {
    change_dpi 144 controls
    change_dpi 96
}

start_program
check_layout TttMain
check_framed "$4"
check_style
check_separators
check_dialog TttAiuto Aiuto
check_dialog JTInfo Info
[ "$4" != 96 ] || check_dpi_change
stop_program
finish "the three windows' controls are where the design puts them at ${4} dpi"
