#!/usr/bin/env bash
# Plays the real program on a private X server with real mouse clicks until
# it has seen each result once: the computer's win, the human's win and a
# draw, and saves a screenshot of each in OUTDIR (computer.png, human.png,
# draw.png). It reads the board from the screen itself.
# Builds the program first (in $TTT_BUILD_DIR, default build).
# usage: scripts/play-results.sh OUTDIR
# shellcheck source=lib/xserver.sh
source "$(dirname "$0")/lib/xserver.sh"
# shellcheck source=lib/build.sh
source "$ttt_lib/build.sh"
# shellcheck source=lib/layout.sh
source "$ttt_lib/layout.sh"

[ $# -eq 1 ] || { echo "usage: scripts/play-results.sh OUTDIR" >&2; exit 2; }
mkdir -p "$1"
outdir=$(realpath "$1")
build_program x11
load_layout "$ttt_build/layout.tsv"

# play WINDOW
play() {
    local wid=$1 scratch
    new_scratch scratch
    shot=$scratch/play.png
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    local inside
    place inside TttMain TttMain
    # shellcheck disable=SC2153  # HEIGHT comes from the eval
    menu=$((HEIGHT - inside[3]))
    play_until human 4 sensible
    play_until computer 1 careless
    play_until draw 1 sensible
}

click() { # x y, in the inside area
    xdotool mousemove --window "$wid" "$1" $(($2 + menu)) click 1
    sleep 0.15
}
click_on() { # CONTROL of the main window
    local c
    centre c TttMain "$1"
    click "${c[@]}"
}
capture() { import -window "$wid" "$shot"; }
pixel() { convert "$shot" -format "%[hex:p{$1,$(($2 + menu))}]" info:; }

# The mark on cell i, from the pixel at the middle of its 32 x 32 picture,
# inside the cell's border line: a face is yellow there, a cross black (red
# on the winning line), an empty cell grey.
board=()
read_board() {
    capture
    local i p cell
    for i in 1 2 3 4 5 6 7 8 9; do
        place cell TttMain "T($i)"
        p=$(pixel $((cell[0] + 1 + 16)) $((cell[1] + 1 + 16)))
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
colours() { # WIDTH: the colours of that much of the message line, from its left
    local m
    place m TttMain Messaggio
    convert "$shot" -crop "${1}x$((m[3] - 2))+$((m[0] + 1))+$((m[1] + 1 + menu))" +repage -format %c histogram:info:
}
result() {
    capture
    local m
    place m TttMain Messaggio
    case $(colours $((m[2] - 2))) in
    *'#FF0000'*) echo computer ;;
    *'#008000'*) echo draw ;;
    *) case $(colours 60) in *'#0000FF'*) echo human ;; *) echo running ;; esac ;;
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

play_until() { # WANTED LEVEL STYLE
    local wanted=$1 level=$2 style=$3 match r c
    for match in $(seq 40); do
        click_on "Brain($level)"
        click_on btnInizio
        while :; do
            r=$(result)
            [ "$r" = running ] || break
            read_board
            c=$(next_move "$style")
            click_on "T($c)"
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

require import imagemagick
start_xserver
with_program "$ttt_build/app/tictactoe" play
