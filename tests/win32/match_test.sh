#!/usr/bin/env bash
# Whole matches on the Windows program under Wine, with TTT_SEED set, to
# each result in turn: the human wins, the computer wins, a draw. The
# moves and what the window must show after each match (the nine cells'
# texts, the message, the three counters) come from match_plan, which
# replays the same moves through the game's own Match with the same seed.
# With "mouse" the choices, Start and the cells are clicked at their
# places in the design's table, and before the first move a press on
# another cell let go off the board must play nothing; with "keys" the
# choices and Start take their access keys, and the human's moves
# alternate between the digits (top row and keypad) and Tab to the board,
# the arrows and Space. Every match must leave the focus on Start. After
# each match by keys, the keys that read: 0 reads the message and the
# counters, and with Num Lock off the keypad's keys (Home, Insert) still
# carry their digits (7 names its cell, 0 reads the score again).
# usage: match_test.sh PROGRAM.exe PROBE.exe EXPORT_LAYOUT DPI MATCH_PLAN mouse|keys [SEED]
# The awk programs for wait_for are in single quotes on purpose.
# shellcheck disable=SC2016
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
start_session "$@"
match_plan=${session_args[0]:?no match_plan given}
mode=${session_args[1]:?no mode given}
seed=${session_args[2]:-$(date +%s)}
case $mode in mouse | keys) ;; *) echo "unknown mode $mode" >&2; exit 2 ;; esac
echo "seed $seed (TTT_SEED=$seed replays it)"
"$match_plan" "$seed" human computer draw >"$scratch/plan.tsv"

# press CONTROL: the control's access key (its caption's letter after '&').
press() {
    local caption key
    caption=$(field TttMain "$1" 12)
    [[ $caption == *'&'?* ]] || { fail "$1 has no access key in '$caption'"; return 1; }
    key=${caption#*&}
    key=${key:0:1}
    xdotool key --clearmodifiers "alt+${key,,}"
}

# choose CONTROL: selects an option button or presses Start, as the mode
# says.
choose() {
    probe_now
    if [ "$mode" = mouse ]; then click TttMain "$1"; else press "$1"; fi
}

focused() { awk -F'\t' '$1 == "focus" && $2 == "TttMain" { print $3 }' "$scratch/probe.txt"; }

# key_move CELL INDEX: the INDEX-th move of the match by keys: a digit for
# even ones (the top row's, and the keypad's for every other one), else Tab
# until a cell has the focus, the arrows to CELL and Space.
key_move() {
    local cell=$1 at row col
    if (($2 % 4 == 0)); then
        xdotool key "$cell"
        return
    elif (($2 % 4 == 2)); then
        xdotool key "KP_$cell"
        return
    fi
    for _ in $(seq 30); do
        probe_now
        at=$(focused)
        [[ $at != T\(* ]] || break
        xdotool key Tab
    done
    [[ $at == T\(* ]] || { fail "Tab never reached the board (focus on ${at:-nothing})"; return 1; }
    at=${at//[!0-9]/}
    row=$(((cell - 1) / 3 - (at - 1) / 3))
    col=$(((cell - 1) % 3 - (at - 1) % 3))
    while ((row > 0)); do xdotool key Down; row=$((row - 1)); done
    while ((row < 0)); do xdotool key Up; row=$((row + 1)); done
    while ((col > 0)); do xdotool key Right; col=$((col - 1)); done
    while ((col < 0)); do xdotool key Left; col=$((col + 1)); done
    probe_now
    [ "$(focused)" = "T($cell)" ] || { fail "the arrows took the focus to $(focused), not T($cell)"; return 1; }
    xdotool key space
}

# drag_off CELL: the left button pressed on an empty cell other than CELL
# and let go over the message line; dragged becomes that cell.
drag_off() {
    local c
    dragged=$(awk -F'\t' -v not="T($1)" '$1 == "control" && $3 ~ /^T\(/ && $3 != not && $12 ~ / empty$/ {
        print substr($3, 3, 1); exit }' "$scratch/probe.txt")
    [ -n "$dragged" ] || { fail "no empty cell beside T($1) to press on"; return 0; }
    client_corner TttMain || return 1
    centre c TttMain "T($dragged)"
    xdotool mousemove --sync $((client[0] + c[0])) $((client[1] + c[1])) mousedown 1
    centre c TttMain Messaggio
    xdotool mousemove --sync $((client[0] + c[0])) $((client[1] + c[1])) mouseup 1
}
# after_drag CELL: after the click on CELL that followed drag_off, CELL
# holds the only O: the dragged cell took none.
after_drag() {
    local marks
    marks=$(awk -F'\t' '$1 == "control" && $3 ~ /^T\(/ && $12 ~ / O$/' "$scratch/probe.txt" | wc -l)
    if [ "$(field TttMain "T($1)" 12)" != "$1 O" ] || [ "$marks" -ne 1 ]; then
        fail "a press on T($dragged) let go off the board played: $marks O mark(s), T($1) shows '$(field TttMain "T($1)" 12)'"
    fi
    dragged=''
}

# news_is TEXT: waits until the live region reads TEXT.
news_is() {
    wait_for 20 "the news '$1'" "\$1 == \"control\" && \$2 == \"TttMain\" && \$3 == \"id=99\" && \$12 == \"$1\" { ok = 1 } END { exit !ok }"
}
# reading_keys MESSAGE: the keys that read the board and the score after a
# match; each piece of news differs from the one before, so each is seen.
reading_keys() {
    local score
    score="$1 Human $(field_of PU). Computer $(field_of PC). Parity $(field_of PP)"
    xdotool key 0
    news_is "$score" || return 0
    xdotool key Num_Lock KP_Home
    news_is "$(field_of 'T(7)')" || { xdotool key Num_Lock; return 0; }
    xdotool key KP_Insert Num_Lock
    news_is "$score" || true
}
field_of() { awk -F'\t' -v c="$1" '$1 == c { print $2 }' "$scratch/expect"; }

# check_expected RESULT: the last probe against the plan's expect lines of
# the match just played.
check_expected() {
    local control text got
    while IFS=$'\t' read -r control text; do
        got=$(field TttMain "$control" 12)
        [ "$got" = "$text" ] || fail "after the match to '$1': $control shows '$got', not '$text'"
    done <"$scratch/expect"
}

start_program "TTT_SEED=$seed"
# The keypad gives digits with Num Lock on.
[ "$mode" = mouse ] || xdotool key Num_Lock
matches=0 index=0 result='' dragged=''
play_match() { # FIRST LEVEL RESULT
    result=$3 index=0
    choose "Primo($1)"
    choose "Brain($2)"
    wait_for 20 "Primo($1) and Brain($2) chosen" \
        "\$1 == \"control\" && (\$3 == \"Primo($1)\" || \$3 == \"Brain($2)\") && \$10 == 1 { n++ } END { exit n != 2 }" || exit 1
    choose btnInizio
    wait_for 20 "the board unlocked at Start" '$1 == "control" && $3 == "T(1)" && $9 == 1 { ok = 1 } END { exit !ok }' || exit 1
}
end_match() {
    [ -n "$result" ] || return 0
    local message
    message=$(awk -F'\t' '$1 == "Messaggio" { print $2 }' "$scratch/expect")
    wait_for 20 "the message '$message'" "\$3 == \"Messaggio\" && \$12 == \"$message\" { ok = 1 } END { exit !ok }" || true
    check_expected "$result"
    # The screen reader's news of the last move (the live region, a window
    # of no size outside the design) names the result.
    local news
    news=$(awk -F'\t' '$1 == "control" && $2 == "TttMain" && $3 == "id=99" { print $12 }' "$scratch/probe.txt")
    [[ $news == *"$message"* ]] || fail "after the match to '$result': the news reads '$news', without '$message'"
    wait_for 20 "the focus on Start after the match to '$result'" \
        '$1 == "focus" && $2 == "TttMain" && $3 == "btnInizio" { ok = 1 } END { exit !ok }' || true
    [ "$mode" = mouse ] || reading_keys "$message"
    matches=$((matches + 1))
    : >"$scratch/expect"
}
: >"$scratch/expect"
while IFS=$'\t' read -r -u 3 kind a b c; do
    case $kind in
    match)
        end_match
        play_match "$a" "$b" "$c"
        ;;
    move)
        if [ "$mode" = mouse ]; then
            probe_now
            [ "$matches$index" != 00 ] || drag_off "$a"
            click TttMain "T($a)"
        else
            key_move "$a" "$index"
        fi
        index=$((index + 1))
        wait_for 20 "a mark on T($a)" "\$3 == \"T($a)\" && \$12 != \"$a empty\" { ok = 1 } END { exit !ok }" || exit 1
        [ -z "${dragged:-}" ] || after_drag "$a"
        ;;
    expect) printf '%s\t%s\n' "$a" "$b" >>"$scratch/expect" ;;
    esac
done 3<"$scratch/plan.tsv"
end_match
stop_program
[ "$matches" -eq 3 ] || fail "played $matches matches, not 3"
finish "three matches by $mode (won, lost, drawn) end as the game's own Match ends them with seed $seed"
