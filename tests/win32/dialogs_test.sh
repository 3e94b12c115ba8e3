#!/usr/bin/env bash
# The help and about windows of the Windows program under Wine: each opens
# from the Game menu, by a mouse click and by Alt with the access keys, as
# a modal window (the main window reports itself disabled while it is
# open; help shows its 33 rows), and closes by its OK button and by its
# title bar's close box; then the main window takes input again and shows
# what it showed before, a match under way included. From the keyboard:
# each opens with the focus on the first of its tab order, the about
# window's icon and the help window's list, where Escape, Enter and
# letters close nothing; in the about window they close it once Tab has
# taken the focus to OK.
# Over the about window's own surface the pointer is another than over its
# OK button, and over the OK button the same as over the main window: the
# no-drop pointer against the arrow (read from the X server by
# cursor_image.py).
# usage: dialogs_test.sh PROGRAM.exe PROBE.exe EXPORT_LAYOUT DPI
# The awk programs for wait_for are in single quotes on purpose.
# shellcheck disable=SC2016
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
start_session "$@"

# What the main window shows: its controls but those of no size.
main_state() { awk -F'\t' '$1 == "control" && $2 == "TttMain" && $7 > 0 && $8 > 0' "$scratch/probe.txt"; }

# close_box WINDOW: a click on the close box at the right end of the
# window's title bar, which Wine draws between the outer corner and the
# client area.
close_box() {
    local w top
    client_corner "$1" || return 1
    w=$(window_field "$1" 3) top=$(window_field "$1" 6)
    xdotool mousemove --sync $((client[0] + w - 10)) $(((top + client[1]) / 2 + 1)) click 1
}
ok_button() {
    local ok
    ok=$(awk -F'\t' -v w="$1" '$1 == "control" && $2 == w && $12 == "&OK" { print $3; exit }' "$scratch/probe.txt")
    [ -n "$ok" ] || { fail "$1 has no OK button"; return 1; }
    click "$1" "$ok"
}

start_program
# A match under way: the human's mark and the computer's reply on the board.
probe_now
click TttMain btnInizio
wait_for 20 "the board unlocked at Start" '$3 == "T(5)" && $9 == 1 { ok = 1 } END { exit !ok }' || exit 1
click TttMain 'T(5)'
wait_for 20 "the human's mark" '$3 == "T(5)" && $12 == "5 O" { ok = 1 } END { exit !ok }' || exit 1
main_state >"$scratch/before"

for window in TttAiuto JTInfo; do
    case $window in TttAiuto) item=Aiuto ;; JTInfo) item=Info ;; esac
    for open in mouse keys; do
        for close in ok_button close_box; do
            how="$window opened by $open, closed by $close"
            "menu_by_$open" "$item"
            wait_for 20 "$how: $window open over a disabled main window" \
                "\$1 == \"window\" && \$10 == 1 && ((\$2 == \"$window\" && \$9 == 1) || (\$2 == \"TttMain\" && \$9 == 0)) { n++ } END { exit n != 2 }" ||
                continue
            if [ "$window" = TttAiuto ]; then
                rows=$(awk -F'\t' '$1 == "rows" && $2 == "TttAiuto" { print $4 }' "$scratch/probe.txt")
                [ "$rows" = 33 ] || fail "$how: the help list has ${rows:-no} rows, not 33"
            fi
            # The main window takes no click while the modal window is open.
            click TttMain 'T(1)'
            "$close" "$window"
            wait_for 20 "$how: $window closed and the main window enabled" \
                "\$1 == \"window\" && \$2 == \"$window\" { open = 1 } \$1 == \"window\" && \$2 == \"TttMain\" && \$9 == 1 { main = 1 } END { exit open || !main }" ||
                continue
            main_state >"$scratch/after"
            diff "$scratch/before" "$scratch/after" >&2 || fail "$how: the main window changed"
            echo "$how: modal, and gone again"
        done
    done
done
# focus_is WINDOW CONTROL: waits until CONTROL of the open WINDOW has the focus.
focus_is() {
    wait_for 20 "the focus on $2 of $1" "\$1 == \"focus\" && \$2 == \"$1\" && \$3 == \"$2\" { ok = 1 } END { exit !ok }"
}
for window in JTInfo TttAiuto; do
    case $window in JTInfo) item=Info first=JTIcona ok=btn_OK ;; TttAiuto) item=Aiuto first=lisAiuto ok=btnOK ;; esac
    menu_by_keys "$item"
    wait_for 20 "$window open by keys" "$(window_shown "$window" 1)" || continue
    focus_is "$window" "$first" || continue
    # Keys are taken in turn: once Tab has moved the focus, the keys
    # before it have been taken, and the window is still open. O is the
    # letter of OK's access key, which needs Alt.
    xdotool key Escape Return o Tab
    focus_is "$window" "$ok" || continue
    if [ "$window" = JTInfo ]; then
        xdotool key Escape
    else
        xdotool key space
    fi
    wait_for 20 "$window closed from its OK button" "$(window_gone "$window")" || continue
    echo "$window: the focus starts on $first, where keys close nothing; on $ok they close it"
done
# pointer_at WINDOW X Y WANT OTHER: moves the mouse to X Y of WINDOW's
# client area and prints the pointer the X server shows there, once it is
# WANT ("same") or is not ("other") as OTHER; after 20 s as it is.
pointer_at() {
    local end=$((SECONDS + 20)) got
    client_corner "$1" || return 1
    xdotool mousemove --sync $((client[0] + $2)) $((client[1] + $3))
    while :; do
        got=$("$(dirname "$0")/cursor_image.py")
        case $4 in same) [ "$got" != "$5" ] || break ;; other) [ "$got" = "$5" ] || break ;; esac
        [ "$SECONDS" -lt "$end" ] || break
        sleep 0.2
    done
    echo "$got"
}
require python3 python3
menu_by_keys Info
wait_for 20 "the about window" "$(window_shown JTInfo)" || exit 1
declare -a at
centre at JTInfo btn_OK
arrow=$(pointer_at JTInfo "${at[0]}" "${at[1]}" other '')
# The window's bottom right corner, clear of its controls.
surface=$(pointer_at JTInfo $(($(window_field JTInfo 3) - 8)) $(($(window_field JTInfo 4) - 8)) other "$arrow")
[ "$surface" != "$arrow" ] || fail "over the about window's surface the pointer is the one over its OK button ($arrow)"
echo "pointers: over the about window's surface $surface, over its OK button $arrow"
xdotool key Tab
focus_is JTInfo btn_OK || exit 1
xdotool key Escape
wait_for 20 "the about window closed by Escape on its OK button" "$(window_gone JTInfo)" || exit 1
focus_window TttMain
# The main window's ground, left of the message line.
main=$(pointer_at TttMain 4 4 same "$arrow")
[ "$main" = "$arrow" ] || fail "the pointer over the about window's OK button, $arrow, is not the arrow of the main window, $main"
stop_program
finish "help and about open modally by mouse and by keys and close by OK, by the close box and by keys; the about window's pointers"
