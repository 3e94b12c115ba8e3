#!/usr/bin/env bash
# Screenshots of the Windows program under Wine at a dpi, each window's
# client area checked by check_wine_shot against the design at that dpi
# (the pictures filling their boxes as at 96, bold text bold, and above 96
# the message in the middle of its box): the main
# window at start, with a cell given the focus by Tab, and after a match
# the human wins and one the computer wins (the cells showing X, O, Vc, Fel
# and Inf pixel for pixel, as the probe reads their names, and the focus
# ring on the focused cell only; the board picture, the counters' black,
# the message's colour), the help list's white, the about window's grey
# with the check mark, and with the icon held down the lettering and the
# cyan signature, by the left button and by the right, gone again when it
# is released. TTT_WINE_SHOTS=DIR keeps the pictures that differ there.
# usage: shot_test.sh PROGRAM.exe PROBE.exe EXPORT_LAYOUT DPI CHECK_WINE_SHOT MATCH_PLAN [SEED]
# The awk programs for wait_for are in single quotes on purpose.
# shellcheck disable=SC2016
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
start_session "$@"
dpi=$4
checker=${session_args[0]:?no checker given}
match_plan=${session_args[1]:?no match_plan given}
seed=${session_args[2]:-$(date +%s)}
echo "seed $seed (TTT_SEED=$seed replays it)"
"$match_plan" "$seed" human computer >"$scratch/plan.tsv"
shots=0

# The message's colour for its text, from the design's table.
message_colour() {
    awk -F'\t' -v t="$1" '$1 == "message" && $4 == t { print $3; found = 1 }
        $1 == "colour" && $3 == "Messaggio" && $4 == "text" { initial = $5 }
        END { if (!found) print initial }' "$scratch/layout.tsv"
}
# The cells as the probe names them, one letter each for the checker.
cells() {
    local board
    board=$(board_letters)
    [[ $board != *'?'* ]] || fail "a cell's name shows none of the pictures: $board"
    echo "$board"
}

# keep FILE: a picture that differs, copied to the folder TTT_WINE_SHOTS
# names, if it names one.
keep() {
    [ -n "${TTT_WINE_SHOTS:-}" ] || return 0
    mkdir -p "$TTT_WINE_SHOTS"
    cp "$1" "$TTT_WINE_SHOTS/" && echo "kept as $TTT_WINE_SHOTS/$(basename "$1")" >&2
}

# check WINDOW [ARG...]: a picture of WINDOW checked with the ARGs.
check() {
    local window=$1 file
    shift
    shots=$((shots + 1))
    file=$scratch/shot-$shots-$window.png
    xdotool mousemove 0 0
    shoot "$window" "$file" || return 0
    if "$checker" "$dpi" "$window" "$file" "$@"; then
        echo "$window ($*): as designed"
    else
        fail "$window ($*) differs from the design"
        keep "$file"
    fi
}
check_main() {
    local message focus
    probe_now
    message=$(field TttMain Messaggio 12)
    focus=$(awk -F'\t' '$1 == "focus" && $2 == "TttMain" && $3 ~ /^T\(/ { print substr($3, 3, 1) }' "$scratch/probe.txt")
    check TttMain "$(cells)" "$(message_colour "$message")" ${focus:+"$focus"}
}

start_program "TTT_SEED=$seed"
check_main

while IFS=$'\t' read -r -u 3 kind a b _; do
    case $kind in
    match)
        [ -z "${playing:-}" ] || check_main
        playing=1
        probe_now
        click TttMain "Primo($a)"
        click TttMain "Brain($b)"
        click TttMain btnInizio
        wait_for 20 "the board unlocked at Start" '$3 == "T(1)" && $9 == 1 { ok = 1 } END { exit !ok }' || exit 1
        if [ -z "${tabbed:-}" ]; then
            # From Start, Tab goes round to the board; clicks leave the
            # focus on the cell until the match ends.
            tabbed=1
            focus_window TttMain
            xdotool key Tab Tab
            wait_for 20 "a cell focused by Tab" '$1 == "focus" && $3 ~ /^T\(/ { ok = 1 } END { exit !ok }' || exit 1
            check_main
        fi
        ;;
    move)
        probe_now
        click TttMain "T($a)"
        wait_for 20 "a mark on T($a)" "\$3 == \"T($a)\" && \$12 != \"$a empty\" { ok = 1 } END { exit !ok }" || exit 1
        ;;
    expect)
        [ "$a" != Messaggio ] ||
            wait_for 20 "the message '$b'" "\$3 == \"Messaggio\" && \$12 == \"$b\" { ok = 1 } END { exit !ok }" || true
        ;;
    esac
done 3<"$scratch/plan.tsv"
check_main

menu_by_mouse Aiuto
wait_for 20 "the help window" "$(window_shown TttAiuto)" || exit 1
check TttAiuto
click TttAiuto btnOK
wait_for 20 "the help window closed" "$(window_gone TttAiuto)" || exit 1

menu_by_mouse Info
wait_for 20 "the about window" "$(window_shown JTInfo)" || exit 1
check JTInfo released
# press_icon BUTTON: the icon held down with the mouse button BUTTON (1
# left, 3 right: any button shows the signature), then let go.
press_icon() {
    client_corner JTInfo
    local -a icon
    centre icon JTInfo JTIcona
    xdotool mousemove --sync $((client[0] + icon[0])) $((client[1] + icon[1])) mousedown "$1"
    sleep 0.5
    shots=$((shots + 1))
    # The pointer stays on the icon while the button is held.
    settle_capture "$scratch/pressed-$1.png" 10 0.3 shoot_area \
        "$(window_field JTInfo 3)x$(window_field JTInfo 4)+${client[0]}+${client[1]}"
    if "$checker" "$dpi" JTInfo "$scratch/pressed-$1.png" pressed; then
        echo "JTInfo (pressed by button $1): as designed"
    else
        fail "JTInfo (pressed by button $1) differs from the design"
        keep "$scratch/pressed-$1.png"
    fi
    xdotool mouseup "$1"
    sleep 0.5
    check JTInfo released
}
press_icon 1
press_icon 3
stop_program
finish "$shots pictures of the three windows as designed"
