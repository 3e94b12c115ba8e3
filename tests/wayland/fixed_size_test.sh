#!/usr/bin/env bash
# The windows keep their size and contents whatever their title bar is
# asked to do, with each of Qt's Wayland decorations (the title bars that Qt
# draws itself where the compositor draws none), on weston or on GNOME's
# mutter. The compositor shows its screen in a window of a private X
# server, so that xdotool drives its pointer and keyboard. For the main,
# help and about windows in turn, with a busy loop beside the program, the
# title bar's maximise button is pressed six times (where the decoration
# draws one) and its title double-clicked. From each press until 1.5 s
# after it every capture of the screen, as fast as the X server gives them,
# and the screen once it is still again, must equal, pixel for pixel, the
# screen before: no frame of another size, not even for a moment.
# usage: fixed_size_test.sh weston|mutter PROGRAM FIND_WINDOW WATCH_SCREEN DECORATIONS_DIR
# TTT_KEEP_SHOTS=DIR keeps the screenshots there.
# shellcheck source=../../scripts/lib/xserver.sh
source "$(dirname "$0")/../../scripts/lib/xserver.sh"
# shellcheck source=../../scripts/lib/wayland.sh
source "$ttt_lib/wayland.sh"
compositor=$1 program=$(realpath "$2") find_window=$3 watch_screen=$4 decorations=$5
require xdotool xdotool
require convert imagemagick
require cmp diffutils
require xwininfo x11-utils
presses=6

# The title bars' heights, from Qt's decorations.
declare -A titleHeight=([bradient]=30 [adwaita]=38)
plugins=()
for f in "$decorations"/lib*.so; do
    [ -e "$f" ] || continue
    name=${f##*/lib}
    plugins+=("${name%.so}")
done
[ ${#plugins[@]} -gt 0 ] ||
    { echo "FAILED: no Qt Wayland decoration in $decorations: install the Debian package qt6-wayland"; exit 1; }

declare scratch
new_scratch scratch
keep() { [ -n "${TTT_KEEP_SHOTS:-}" ] && mkdir -p "$TTT_KEEP_SHOTS" && cp "$@" "$TTT_KEEP_SHOTS/"; return 0; }

case $compositor in
weston)
    # A plain screen: no panel, no clock, one colour behind the windows, in
    # a window of 800 x 600 on the private X server.
    printf '[core]\nidle-time=0\n[shell]\npanel-position=none\nbackground-color=0xff305070\n' >"$scratch/weston.ini"
    start_xserver --no-bus
    # The pointer starts outside weston's window. weston follows the
    # pointer by its moves from where it entered the window; where the
    # window maps under the pointer before weston listens for the pointer's
    # entry (a loaded machine), it starts counting from its corner, and
    # draws the pointer away from where the clicks land.
    xdotool mousemove 1000 700
    start_weston --config="$scratch/weston.ini" --backend=x11-backend.so --width=800 --height=600
    output=$(timeout 10 xdotool search --sync --class '^Weston Compositor$' | head -1) ||
        { echo "weston's window did not appear"; exit 1; }
    ;;
mutter)
    start_xserver
    start_mutter
    # Its window has a _NET_WM_NAME only, which xdotool does not search.
    for _ in $(seq 100); do
        output=$(xwininfo -root -children | awk '/ "mutter": / { print $1; exit }')
        [ -z "$output" ] || break
        sleep 0.1
    done
    [ -n "$output" ] || { echo "mutter's window did not appear"; exit 1; }
    ;;
*) echo "usage: fixed_size_test.sh weston|mutter PROGRAM FIND_WINDOW WATCH_SCREEN DECORATIONS_DIR" >&2; exit 2 ;;
esac
# A busy processor beside the program, as on a loaded desktop, so that the
# program answers the compositor late; it ends with the test, and after ten
# minutes in any case.
timeout 600 sh -c 'while :; do :; done' &
at_exit "stop_process $!"
# The program runs on the compositor alone, started and stopped by
# start_program.
ppid_=''
# shellcheck disable=SC2016  # the program running at exit, if any
at_exit '[ -z "$ppid_" ] || stop_process "$ppid_"'
start_program() {
    env -u DISPLAY QT_QPA_PLATFORM=wayland QT_WAYLAND_DECORATION="$1" "$program" >"$scratch/program.log" 2>&1 &
    ppid_=$!
}

# The pointer rests in the screen's bottom right corner for every shot.
park() { xdotool mousemove 790 590; }
shot() { "$watch_screen" "$output" "$1"; }
# settle OUT.ppm: the screen once it has stopped changing (at most ~6 s).
settle() {
    sleep 0.5
    settle_capture "$1" 20 0.3 shot
}
# same NAME BEFORE.ppm AFTER.ppm: fails unless the two screens are equal,
# but for the title bar in `ignored` (a main window's, which a click on its
# help or about window may leave drawn active or inactive).
failures=0
same() {
    local changed status=0
    changed=$("$find_window" --frame "$2" "$3" 8 "${ignored[@]}") || status=$?
    case $status in
    1) echo "  $1: unchanged"; return ;;
    0) changed=$(head -1 <<<"$changed") ;;
    *) echo "FAILED: find_window could not compare the screens"; exit 1 ;;
    esac
    echo "  FAILED $1: the screen changed (${changed#frame }: x y width height of what differs)"
    keep "$2" "$3"
    failures=$((failures + 1))
}
# press NAME X Y AFTER.ppm [CLICK_OPTION...]: clicks at X Y and parks the
# pointer again at once, watching the screen from before the click until
# 1.5 s after it; then the screen once still goes to AFTER.ppm and must
# equal $shot0. Both compositors draw the pointer into their screen: its
# places (the arrow reaches up to 32 pixels right and down of its tip) are
# left out of the watch.
press() {
    local name=$1 x=$2 y=$3 after=$4 changed status=0
    shift 4
    changed=$("$watch_screen" "$output" 1500 "xdotool mousemove $x $y click $* 1 mousemove 790 590" \
        $((x - 16)) $((y - 16)) 64 64 766 566 34 34 "${ignored[@]}") || status=$?
    case $status in
    0) ;;
    1)
        echo "  FAILED $name: a frame of another look (${changed#*changed }: x y width height of what differs)"
        failures=$((failures + 1))
        ;;
    *) echo "FAILED: watch_screen could not watch the screen"; exit 1 ;;
    esac
    settle "$after"
    same "$name" "$shot0" "$after"
}

park
# The compositor's screen stays black until it has drawn its background.
for _ in $(seq 100); do
    shot "$scratch/empty.ppm"
    [ "$(convert "$scratch/empty.ppm" -format '%[hex:p{400,300}]' info:)" = 000000 ] || break
    sleep 0.1
done
settle "$scratch/empty.ppm"
for plugin in "${plugins[@]}"; do
    height=${titleHeight[$plugin]:-}
    [ -n "$height" ] || { echo "FAILED: unknown Qt decoration $plugin: add its title bar's height here"; exit 1; }
    for window in main help about; do
        echo "$plugin, $window window:"
        start_program "$plugin"
        park
        before="$scratch/empty.ppm" shot0="$scratch/$plugin-$window-0.ppm"
        for _ in $(seq 30); do
            settle "$scratch/main.ppm"
            cmp -s "$scratch/main.ppm" "$scratch/empty.ppm" || break
        done
        ignored=()
        case $window in
        help | about)
            before="$scratch/main.ppm"
            # The main window's title bar turns inactive: not the new window.
            main=$("$find_window" --frame "$scratch/empty.ppm" "$before" "$height")
            read -r _ fx fy fw _ < <(grep '^frame ' <<<"$main")
            ignored=("$fx" "$fy" "$fw" "$height")
            # A click on the title makes sure the main window has the
            # keyboard; then the Game menu and Help or About, by their
            # access keys.
            read -r _ tx ty < <(grep '^title ' <<<"$main")
            xdotool windowfocus --sync "$output" mousemove "$tx" "$ty" click 1
            park
            settle "$scratch/base.ppm"
            # The keys stay down until the menu is on the screen, below the
            # menu bar: weston grants a menu only to a request that names its
            # latest key event, and a busy program asks for it after the
            # keys' release has come, and sees it closed at once.
            xdotool keydown alt+g
            menu=''
            for _ in $(seq 200); do
                shot "$scratch/menu.ppm"
                if read -r _ _ my _ mh < <("$find_window" --frame "$scratch/base.ppm" "$scratch/menu.ppm" 8 |
                    grep '^frame '); then
                    [ $((my + mh)) -le $((fy + height + 30)) ] || { menu=open; break; }
                fi
                sleep 0.1
            done
            xdotool keyup alt+g
            [ -n "$menu" ] ||
                { echo "FAILED: the Game menu did not open"; keep "$scratch/base.ppm" "$scratch/menu.ppm"; exit 1; }
            xdotool key "${window:0:1}"
            # Until a window of the help or about window's size is there (a
            # slow build, the sanitizers', opens it late), not the menu
            # that closes.
            for _ in $(seq 30); do
                settle "$shot0"
                read -r _ _ _ nw nh < <("$find_window" --frame "$before" "$shot0" "$height" "${ignored[@]}" |
                    grep '^frame ' || echo frame 0 0 0 0)
                [ "$nw" -lt 150 ] || [ "$nh" -lt 100 ] || break
            done
            ;;
        main) cp "$scratch/main.ppm" "$shot0" ;;
        esac
        kill -0 "$ppid_" 2>/dev/null || { echo "the program ended:"; cat "$scratch/program.log"; exit 1; }
        found=$("$find_window" --frame "$before" "$shot0" "$height" "${ignored[@]}") ||
            { echo "FAILED: no $window window appeared"; keep "$before" "$shot0"; exit 1; }
        printf "  %s\n" "${found//$'\n'/$'\n  '}"
        read -r _ tx ty < <(echo "$found" | grep '^title ')
        # The screen to keep: the window active, as any click on its title
        # leaves it.
        xdotool mousemove "$tx" "$ty" click 1
        park
        settle "$shot0"
        if read -r _ mx my < <(echo "$found" | grep '^maximise '); then
            for n in $(seq "$presses"); do
                press "after click $n on the maximise button" "$mx" "$my" "$scratch/$plugin-$window-$n.ppm"
            done
        elif [ "$plugin" = bradient ]; then
            # Qt's bradient draws the button whatever the window asks.
            echo "FAILED: no maximise button found on bradient's title bar"
            keep "$shot0"
            exit 1
        else
            echo "  no maximise button on this title bar"
        fi
        press "after a double click on the title" "$tx" "$ty" "$scratch/$plugin-$window-title.ppm" --repeat 2 --delay 120
        kill -0 "$ppid_" 2>/dev/null || { echo "FAILED: the program ended:"; cat "$scratch/program.log"; exit 1; }
        keep "$shot0"
        stop_process "$ppid_"
        ppid_=''
    done
done
[ "$failures" -eq 0 ] || { echo "$failures change(s) of a fixed window"; exit 1; }
