# shellcheck shell=bash
# What the Wine tests share: the Windows program on its own X server in a
# fresh Wine prefix at a given dpi, the probe that reads its windows, and
# the design's table at that dpi; input goes through the X server, as a
# user's does. Every test script is called as
#   TEST.sh PROGRAM.exe PROBE.exe EXPORT_LAYOUT DPI [ARG...]
# and starts with `start_session "$@"`, which leaves the rest of the
# arguments in session_args.
# shellcheck source=../../scripts/lib/xserver.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xserver.sh"
# shellcheck source=../../scripts/lib/wine.sh
source "$ttt_lib/wine.sh"
# shellcheck source=../../scripts/lib/layout.sh
source "$ttt_lib/layout.sh"

declare program probe scratch program_pid
declare -a session_args=() client=()

# Checks run in command substitutions too: failures are counted in a file.
fail() { echo "FAIL: $*" >&2; echo "$*" >>"$scratch/failures"; }
# finish MESSAGE: the test's end: status 1 after any failure, else MESSAGE.
finish() {
    if [ -s "$scratch/failures" ]; then
        echo "$(wc -l <"$scratch/failures") failure(s)" >&2
        exit 1
    fi
    echo "$1"
}

start_session() {
    [ $# -ge 4 ] || { echo "usage: $(basename "$0") PROGRAM.exe PROBE.exe EXPORT_LAYOUT DPI [ARG...]" >&2; exit 2; }
    program=$1 probe=$2
    local export_layout=$3 dpi=$4
    # shellcheck disable=SC2034  # read by the test scripts
    session_args=("${@:5}")
    local exe
    for exe in "$program" "$probe"; do
        [ -f "$exe" ] || { echo "$(basename "$0"): no $exe: build the Windows program with scripts/windows.sh" >&2; exit 1; }
    done
    require xdotool xdotool
    require import imagemagick
    new_scratch scratch
    "$export_layout" --dpi "$dpi" "$scratch/layout.tsv"
    load_layout "$scratch/layout.tsv"
    # A screen of 1024 x 768 holds the main window up to 150 %; at 175 %
    # and more it would run off the bottom, so the screen is a laptop's
    # 1920 x 1080, as Windows offers 175 % on such a screen.
    local screen=()
    [ "$dpi" -lt 168 ] || screen=(--screen 1920x1080x24)
    start_xserver --no-bus "${screen[@]}"
    start_wine --dpi "$dpi"
}

# probe_now: reads the windows into $scratch/probe.txt (empty when none is
# open).
probe_now() {
    wine "$probe" </dev/null >"$scratch/probe.txt" 2>/dev/null || : >"$scratch/probe.txt"
}

# wait_for SECONDS DESCRIPTION AWK_PROGRAM: probes until the AWK program
# (run with tabs as field separator over the probe's lines) exits with 0;
# fails after SECONDS.
wait_for() {
    local end=$((SECONDS + $1))
    while :; do
        probe_now
        awk -F'\t' "$3" "$scratch/probe.txt" && return 0
        [ "$SECONDS" -lt "$end" ] || break
        sleep 0.2
    done
    fail "$2 not within $1 s; the windows showed:"
    cat "$scratch/probe.txt" >&2
    return 1
}

# window_shown WINDOW [ENABLED]: an awk program for wait_for that holds
# when WINDOW is visible (and enabled 1 or disabled 0, if given).
window_shown() {
    echo "\$1 == \"window\" && \$2 == \"$1\" && \$10 == 1 ${2:+&& \$9 == $2} { found = 1 } END { exit !found }"
}
# window_gone WINDOW: holds when no window WINDOW is open.
window_gone() {
    echo "\$1 == \"window\" && \$2 == \"$1\" { found = 1 } END { exit found }"
}

# start_program [VAR=VALUE...]: starts the program with the given
# environment, waits for its main window, and gives it the keyboard.
start_program() {
    env "$@" wine "$program" >"$scratch/program.log" 2>&1 &
    program_pid=$!
    # A generous bound: with many fresh Wine prefixes starting at once
    # (the suite runs its tests side by side, and here two suites ran) one
    # program once showed no window within 60 s.
    wait_for 180 "the main window" "$(window_shown TttMain 1)" || { cat "$scratch/program.log" >&2; exit 1; }
    focus_window TttMain
}

# focus_window WINDOW: gives the X keyboard focus to WINDOW's X window,
# found by its title (there is no window manager to do it).
focus_window() {
    local wid
    wid=$(xdotool search --onlyvisible --name "^${ttt_title[$1]}\$" | head -n 1)
    [ -n "$wid" ] || { fail "no X window titled '${ttt_title[$1]}'"; return 1; }
    xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
}

# field WINDOW CONTROL N: field N of the control's line in the last probe
# (5-8 the rectangle, 9 enabled, 10 checked, 11 visible, 12 the text).
field() {
    awk -F'\t' -v w="$1" -v c="$2" -v n="$3" '$1 == "control" && $2 == w && $3 == c { print $n }' "$scratch/probe.txt"
}
# board_letters: the nine cells as the last probe names them, one letter
# each: . empty, X, O, V winning X, F winning O, I beaten O, and ? for a
# name of none of those.
board_letters() {
    local i text out=''
    for i in 1 2 3 4 5 6 7 8 9; do
        text=$(field TttMain "T($i)" 12)
        case ${text#"$i "} in
        empty) out+=. ;; X) out+=X ;; O) out+=O ;; 'winning X') out+=V ;; 'winning O') out+=F ;; 'beaten O') out+=I ;;
        *) out+='?' ;;
        esac
    done
    echo "$out"
}
# window_field WINDOW N: field N of the window's line in the last probe
# (3-4 client size, 5-6 outer corner, 7-8 client corner, 9 enabled).
window_field() {
    awk -F'\t' -v w="$1" -v n="$2" '$1 == "window" && $2 == w { print $n }' "$scratch/probe.txt"
}

# client_corner WINDOW: the array client becomes the screen place (x y) of
# WINDOW's client area, from the last probe.
client_corner() {
    client=("$(window_field "$1" 7)" "$(window_field "$1" 8)")
    [ -n "${client[0]}" ] || { fail "$1 is not open"; return 1; }
}

# click WINDOW CONTROL: a left click in the middle of the control, placed
# by the design's table on the window's client area as the last probe saw
# it.
click() {
    local c
    client_corner "$1" || return 1
    centre c "$1" "$2"
    xdotool mousemove --sync $((client[0] + c[0])) $((client[1] + c[1])) click 1
}

# menu_by_mouse ITEM: clicks the main window's Game menu in its menu bar,
# just over the client area's corner, then ITEM (Aiuto, Info or Fine) in
# the popup menu, a window of its own, where the popup's height puts it:
# the three items, with a separator line between each two, lie at a
# sixth, a half and five sixths of it.
menu_by_mouse() {
    local X Y WIDTH HEIGHT y
    probe_now
    client_corner TttMain || return 1
    xdotool mousemove --sync $((client[0] + 15)) $((client[1] - 8)) click 1
    find_popup || { fail "no Game menu opened by a click on the menu bar"; return 1; }
    case $1 in
    Aiuto) y=$((Y + HEIGHT / 6)) ;;
    Info) y=$((Y + HEIGHT / 2)) ;;
    Fine) y=$((Y + HEIGHT * 5 / 6)) ;;
    *) echo "menu_by_mouse: unknown item $1" >&2; exit 2 ;;
    esac
    xdotool mousemove --sync $((X + WIDTH / 2)) "$y" click 1
}

# find_popup: waits for the X window of an open popup menu (one with no
# name that is not the screen's size) and sets X, Y, WIDTH and HEIGHT to
# its place and size; fails when none opens.
find_popup() {
    local w popup='' geometry screen_width
    read -r screen_width _ < <(xdotool getdisplaygeometry)
    for _ in $(seq 50); do
        for w in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
            [ -z "$(xdotool getwindowname "$w" 2>/dev/null)" ] || continue
            geometry=$(xdotool getwindowgeometry --shell "$w")
            grep -q "^WIDTH=$screen_width\$" <<<"$geometry" || { popup=$w; break; }
        done
        [ -z "$popup" ] || break
        sleep 0.1
    done
    [ -n "$popup" ] || return 1
    eval "$(grep -E '^(X|Y|WIDTH|HEIGHT)=[0-9]+$' <<<"$geometry")"
}

# menu_by_keys ITEM: Alt and the Game menu's access key, then the item's.
menu_by_keys() {
    local game item
    access_key game Gioco
    access_key item "$1"
    focus_window TttMain
    xdotool key --clearmodifiers "alt+$game"
    # The item's key counts only once the menu is open, which takes longer
    # on a busy machine.
    wait_for 20 "the Game menu open" '$1 == "menu" { ok = 1 } END { exit !ok }' || return 1
    xdotool key "$item"
}

# shoot WINDOW OUT: a picture of WINDOW's client area as the last probe
# placed it, taken again until two in a row agree.
shoot() {
    local w h
    client_corner "$1" || return 1
    w=$(window_field "$1" 3) h=$(window_field "$1" 4)
    settle_capture "$2" 10 0.3 shoot_area "${w}x$h+${client[0]}+${client[1]}"
}
shoot_area() { import -window root -crop "$1" +repage "$2"; }

# stop_program: ends the program and its prefix's processes.
stop_program() {
    wine_stop
    wait "$program_pid" 2>/dev/null || true
}
