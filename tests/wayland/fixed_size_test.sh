#!/usr/bin/env bash
# The windows keep their size and contents whatever their title bar is
# asked to do, with each of Qt's Wayland decorations (the title bars that Qt
# draws itself where the compositor draws none). On a weston that shows its
# screen in a window of a private X server, so that xdotool drives its
# pointer and keyboard: for the main, help and about windows in turn, the
# title bar's maximise button is pressed (where the decoration draws one)
# and its title double-clicked; after each, the whole screen must equal,
# pixel for pixel, the screen before.
# usage: fixed_size_test.sh PROGRAM FIND_WINDOW DECORATIONS_DIR
# TTT_KEEP_SHOTS=DIR keeps the screenshots there.
# shellcheck source=../../scripts/lib/xserver.sh
source "$(dirname "$0")/../../scripts/lib/xserver.sh"
# shellcheck source=../../scripts/lib/wayland.sh
source "$ttt_lib/wayland.sh"
program=$(realpath "$1") find_window=$2 decorations=$3
require xdotool xdotool
require import imagemagick
require cmp diffutils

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

# A plain screen: no panel, no clock, one colour behind the windows, in a
# window of 800 x 600 on the private X server.
printf '[core]\nidle-time=0\n[shell]\npanel-position=none\nbackground-color=0xff305070\n' >"$scratch/weston.ini"
start_xserver --no-bus
start_weston --config="$scratch/weston.ini" --backend=x11-backend.so --width=800 --height=600
output=$(timeout 10 xdotool search --sync --class '^Weston Compositor$' | head -1) ||
    { echo "weston's window did not appear"; exit 1; }
# The program runs on weston alone, started and stopped by start_program.
ppid_=''
# shellcheck disable=SC2016  # the program running at exit, if any
at_exit '[ -z "$ppid_" ] || stop_process "$ppid_"'
start_program() {
    env -u DISPLAY QT_QPA_PLATFORM=wayland QT_WAYLAND_DECORATION="$1" "$program" >"$scratch/program.log" 2>&1 &
    ppid_=$!
}

# The pointer rests in the screen's bottom right corner for every shot.
park() { xdotool mousemove 790 590; }
shot() { import -window "$output" "$1"; }
# settle OUT.png: the screen once it has stopped changing (at most ~6 s).
settle() {
    sleep 0.5
    settle_capture "$1" 20 0.3 shot
}
# same NAME BEFORE.png AFTER.png: fails unless the two screens are equal,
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

park
settle "$scratch/empty.png"
for plugin in "${plugins[@]}"; do
    height=${titleHeight[$plugin]:-}
    [ -n "$height" ] || { echo "FAILED: unknown Qt decoration $plugin: add its title bar's height here"; exit 1; }
    for window in main help about; do
        echo "$plugin, $window window:"
        start_program "$plugin"
        park
        before="$scratch/empty.png" shot0="$scratch/$plugin-$window-0.png"
        for _ in $(seq 30); do
            settle "$scratch/main.png"
            cmp -s "$scratch/main.png" "$scratch/empty.png" || break
        done
        ignored=()
        case $window in
        help | about)
            before="$scratch/main.png"
            # The main window's title bar turns inactive: not the new window.
            main=$("$find_window" --frame "$scratch/empty.png" "$before" "$height")
            read -r _ fx fy fw _ < <(grep '^frame ' <<<"$main")
            ignored=("$fx" "$fy" "$fw" "$height")
            # A click on the title makes sure the main window has the
            # keyboard; then the Game menu and Help or About, by their
            # access keys.
            read -r _ tx ty < <(grep '^title ' <<<"$main")
            xdotool windowfocus --sync "$output" mousemove "$tx" "$ty" click 1
            park
            settle "$scratch/base.png"
            xdotool key alt+g
            # The letter only once the menu is on the screen, however slow
            # the build: before that it would go to the main window.
            for _ in $(seq 100); do
                sleep 0.2
                shot "$scratch/menu.png"
                cmp -s "$scratch/menu.png" "$scratch/base.png" || break
            done
            sleep 0.2
            xdotool key "${window:0:1}"
            # A slow build (the sanitizers') opens the window late.
            for _ in $(seq 30); do
                settle "$shot0"
                cmp -s "$shot0" "$before" || break
            done
            ;;
        main) cp "$scratch/main.png" "$shot0" ;;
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
            xdotool mousemove "$mx" "$my" click 1
            park
            settle "$scratch/$plugin-$window-1.png"
            same "after a click on the maximise button" "$shot0" "$scratch/$plugin-$window-1.png"
        elif [ "$plugin" = bradient ]; then
            # Qt's bradient draws the button whatever the window asks.
            echo "FAILED: no maximise button found on bradient's title bar"
            keep "$shot0"
            exit 1
        else
            echo "  no maximise button on this title bar"
        fi
        xdotool mousemove "$tx" "$ty" click --repeat 2 --delay 120 1
        park
        settle "$scratch/$plugin-$window-2.png"
        same "after a double click on the title" "$shot0" "$scratch/$plugin-$window-2.png"
        kill -0 "$ppid_" 2>/dev/null || { echo "FAILED: the program ended:"; cat "$scratch/program.log"; exit 1; }
        keep "$shot0"
        stop_process "$ppid_"
        ppid_=''
    done
done
[ "$failures" -eq 0 ] || { echo "$failures change(s) of a fixed window"; exit 1; }
