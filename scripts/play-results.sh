#!/usr/bin/env bash
# Plays the real program on a private X server with real mouse clicks until
# it has seen each result once: the computer's win, the human's win and a
# draw, and saves a screenshot of each in OUTDIR (computer-wins.png,
# human-wins.png, draw.png). It reads the board from the screen itself.
# usage: scripts/play-results.sh OUTDIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ $# -eq 1 ]; then
    mkdir -p "$1"
    TTT_SHOT_DRIVER="$here/play-results.sh" exec "$here/screenshot.sh" "$(realpath "$1")"
fi

# Driver stage, started by screenshot.sh with the window's id.
wid=$1 outdir=$2
shot=$TTT_SHOT_SCRATCH/play.png
eval "$(xdotool getwindowgeometry --shell "$wid")"
# shellcheck disable=SC2153  # HEIGHT comes from the eval
menu=$((HEIGHT - 287))

click() { # x y, in the inside area
    xdotool mousemove --window "$wid" "$1" $(($2 + menu)) click 1
    sleep 0.15
}
capture() { import -window "$wid" "$shot"; }
pixel() { convert "$shot" -format "%[hex:p{$1,$(($2 + menu))}]" info:; }

# The mark on cell i, from the pixel at the middle of its picture: a face is
# yellow there, a cross black (red on the winning line), an empty cell grey.
cellx() { echo $((160 + 32 * (($1 - 1) % 3) + 17)); }
celly() { echo $((48 + 32 * (($1 - 1) / 3) + 17)); }
board=()
read_board() {
    capture
    local i p
    for i in 1 2 3 4 5 6 7 8 9; do
        p=$(pixel "$(cellx "$i")" "$(celly "$i")")
        case $p in
        FFFF00*) board[i]=O ;;
        000000*|FF0000*) board[i]=X ;;
        *) board[i]=. ;;
        esac
    done
}

# The result, from the colours inside the message's border: red, green, or
# blue text that reaches far to the left (the human's win; "Go!" is short
# and centred).
colours() { # width left: the colours of that part of the message line
    convert "$shot" -crop "${1}x23+${2}+$((13 + menu))" +repage -format %c histogram:info:
}
result() {
    capture
    local all
    all=$(colours 244 13)
    case $all in
    *'#FF0000'*) echo computer ;;
    *'#008000'*) echo draw ;;
    *) case $(colours 60 13) in *'#0000FF'*) echo human ;; *) echo running ;; esac ;;
    esac
}

lines=(1 2 3 4 5 6 7 8 9 1 4 7 2 5 8 3 6 9 1 5 9 3 5 7)
# A cell that completes a line of mark $1, or nothing.
completing() {
    local k a b c
    for ((k = 0; k < 24; k += 3)); do
        a=${lines[k]} b=${lines[k + 1]} c=${lines[k + 2]}
        [ "${board[a]}${board[b]}${board[c]}" = ".$1$1" ] && { echo "$a"; return; }
        [ "${board[a]}${board[b]}${board[c]}" = "$1.$1" ] && { echo "$b"; return; }
        [ "${board[a]}${board[b]}${board[c]}" = "$1$1." ] && { echo "$c"; return; }
    done
}
# The human's move: sensible (win, block, centre, corners) or careless
# (the first empty cell from the bottom right).
next_move() {
    local c
    if [ "$1" = careless ]; then
        for c in 9 8 7 6 5 4 3 2 1; do [ "${board[c]}" = . ] && { echo "$c"; return; }; done
    fi
    c=$(completing O); [ -n "$c" ] && { echo "$c"; return; }
    c=$(completing X); [ -n "$c" ] && { echo "$c"; return; }
    for c in 5 1 3 7 9 2 4 6 8; do [ "${board[c]}" = . ] && { echo "$c"; return; }; done
}

# level: the option button's place in the level frame, from the top.
play_until() { # wanted level style
    local wanted=$1 level=$2 style=$3 match r
    for match in $(seq 40); do
        click 20 $((144 + 24 * level + 8))  # Brain(level)
        click 208 230                          # Start
        while :; do
            r=$(result)
            [ "$r" = running ] || break
            read_board
            c=$(next_move "$style")
            click "$(cellx "$c")" "$(celly "$c")"
        done
        if [ "$r" = "$wanted" ]; then
            cp "$shot" "$outdir/$wanted.png"
            echo "$wanted: after $match matches"
            return
        fi
    done
    echo "play-results: no $wanted result in 40 matches" >&2
    return 1
}

play_until human 4 sensible
play_until computer 1 careless
play_until draw 1 sensible
