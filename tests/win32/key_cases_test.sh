#!/usr/bin/env bash
# The keyboard cases of tests/support/key_cases.tsv (the Qt window plays
# the same table) on the Windows program under Wine: each case on the
# program started afresh with TTT_SEED at the case's seed, its keys sent
# through the X server, its checks read by the probe; the news by a second
# probe that listens for the live region's change events, so a piece of
# news counts only when its event is raised. Each check waits up to 20 s
# for what it expects. Then, without TTT_SEED, two starts of the program
# must not draw the same chance moves: the computer, moving first, takes
# its first cell five times over in each.
# usage: key_cases_test.sh PROGRAM.exe PROBE.exe EXPORT_LAYOUT DPI KEY_CASES
# The awk programs are in single quotes on purpose.
# shellcheck disable=SC2016
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
start_session "$@"
table=${session_args[0]:?no key cases given}
[ -f "$table" ] || { echo "no $table" >&2; exit 2; }

news_log=$scratch/news.txt
wine "$probe" news >"$news_log" 2>"$scratch/news.err" &
end=$((SECONDS + 60))
until grep -q '^listening$' "$news_log"; do
    [ "$SECONDS" -lt "$end" ] || { cat "$scratch/news.err" >&2; echo "the news probe never listened" >&2; exit 1; }
    sleep 0.2
done

# The window on top, as the probe last saw the windows: the Game menu, a
# help or about window, or the main window.
top_window() {
    awk -F'\t' '$1 == "menu" { menu = 1 }
        $1 == "window" && $10 == 1 && $2 != "TttMain" { dialog = $2 }
        END { print menu ? "menu" : dialog ? dialog : "TttMain" }' "$scratch/probe.txt"
}
# The news heard since the step began, pieces joined by '|'.
news_since_step() {
    awk -F'\t' -v from="$news_from" 'NR > from && $1 == "news" { out = out (n++ ? "|" : "") $2 } END { print out }' "$news_log"
}
# observe KIND ARG: what the last probe shows for a check.
observe() {
    local top
    top=$(top_window)
    case $1 in
    window) echo "$top" ;;
    focus) awk -F'\t' -v w="$top" '$1 == "focus" && $2 == w { print $3 }' "$scratch/probe.txt" ;;
    cells)
        local board
        board=$(board_letters)
        echo "${board:0:3}/${board:3:3}/${board:6:3}"
        ;;
    checked) field "$top" "$2" 10 ;;
    enabled) field "$top" "$2" 9 ;;
    news | silent) news_since_step ;;
    esac
}

# check LINE KIND [FIELD...]: waits for what the check expects.
check() {
    local line=$1 kind=$2 want got arg=''
    case $kind in
    checked | enabled) arg=$3 want=$4 ;;
    silent) want='' ;;
    window | focus | cells | news) want=$3 ;;
    *) fail "line $line: unknown kind $kind"; return ;;
    esac
    # Once an awaited piece of news has failed to come, the news may not
    # come at all: the later ones are waited for briefly.
    local end=$((SECONDS + ${news_wait:-20}))
    [[ $kind == news ]] || end=$((SECONDS + 20))
    while :; do
        got=$(observe "$kind" "$arg")
        [ "$got" != "$want" ] || return 0
        # Nothing more is waited for when nothing is to come.
        if [ "$kind" = silent ] || [ "$SECONDS" -ge "$end" ]; then break; fi
        sleep 0.1
        probe_now
    done
    fail "case '$case_name', line $line ($kind${arg:+ $arg}): '$got', not '$want'"
    [[ $kind != news ]] || news_wait=2
}

# step KIND KEYS: the keys pressed in turn, or one held down until the
# keyboard repeats it.
step() {
    news_from=$(wc -l <"$news_log")
    if [ "$1" = hold ]; then
        xdotool keydown "$2"
        # The X server repeats a key held for 660 ms, 25 times a second.
        sleep 1.5
        xdotool keyup "$2"
    else
        # shellcheck disable=SC2086  # the keys split at blanks
        xdotool key --delay 50 $2
    fi
    probe_now
}

end_case() {
    [ -n "${case_name:-}" ] || return 0
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    wait_for 20 "the program of case '$case_name' ended" "$(window_gone TttMain)" || true
    cases=$((cases + 1))
}

cases=0 case_name='' news_from=0
number=0
while IFS=$'\t' read -r -u 3 kind a b c; do
    number=$((number + 1))
    case $kind in '' | '#'*) continue ;; qt:* | web:*) continue ;; win32:*) kind=${kind#win32:} ;; esac
    case $kind in
    case)
        end_case
        case_name=$a
        echo "case '$a', seed $b"
        start_program "TTT_SEED=$b"
        # The keypad gives digits with Num Lock on.
        if [ "$cases" -eq 0 ]; then xdotool key Num_Lock; fi
        ;;
    keys | hold) step "$kind" "$a" ;;
    *) check "$number" "$kind" "$a" "$b" "$c" ;;
    esac
done 3<"$table"
end_case

# first_moves: the computer's first cell at five Starts in a row, from a
# fresh start of the program without a seed.
first_moves() {
    local moves=''
    case_name='without a seed'
    start_program
    step keys alt+c
    local news end
    for _ in 1 2 3 4 5; do
        step keys alt+s
        end=$((SECONDS + 20))
        until news=$(news_since_step) && [[ $news =~ ^Go!\ The\ computer\ takes\ cell\ [1-9]\.$ ]]; do
            [ "$SECONDS" -lt "$end" ] || { fail "without a seed, Start with the computer first said '$news'"; break; }
            sleep 0.1
        done
        moves+=${news//[!1-9]/}
    done
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    wait_for 20 "the program without a seed ended" "$(window_gone TttMain)" || true
    echo "$moves"
}
one=$(first_moves)
two=$(first_moves)
echo "without a seed, the first cells of five matches: $one, then $two"
if [ "${#one}" -ne 5 ] || [ "${#two}" -ne 5 ]; then
    fail "the computer's first moves without a seed: '$one' and '$two'"
fi
[ "$one" != "$two" ] || fail "two starts without TTT_SEED drew the same chance moves, $one: the seed is not the clock's"
stop_program
finish "$cases keyboard cases played as the table says; without a seed the chance moves differ"
