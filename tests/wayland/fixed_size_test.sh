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
set -euo pipefail
here=$(dirname "$(realpath "$0")")
# shellcheck source=need.sh
. "$here/need.sh"
program=$(realpath "$1") find_window=$2 decorations=$3
need weston weston
need Xvfb xvfb
need xdotool xdotool
need import imagemagick
need cmp diffutils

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

scratch=$(mktemp -d)
xpid='' wpid='' ppid_=''
stop() { # stop PID...: ends what this test started
    local p
    for p in "$@"; do [ -n "$p" ] && { kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; }; done
}
cleanup() {
    stop "$ppid_" "$wpid" "$xpid"
    rm -rf "$scratch"
}
trap cleanup EXIT
mkdir -m 700 "$scratch/run" "$scratch/home"
keep() { [ -n "${TTT_KEEP_SHOTS:-}" ] && mkdir -p "$TTT_KEEP_SHOTS" && cp "$@" "$TTT_KEEP_SHOTS/"; return 0; }

Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp -noreset 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
xpid=$!
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.05; done
[ -s "$scratch/display" ] || { echo "Xvfb did not start:"; cat "$scratch/xvfb.log"; exit 1; }
DISPLAY=":$(tr -dc 0-9 <"$scratch/display")"
export DISPLAY

# A plain screen: no panel, no clock, one colour behind the windows.
printf '[core]\nidle-time=0\n[shell]\npanel-position=none\nbackground-color=0xff305070\n' >"$scratch/weston.ini"
wl=(env -u DISPLAY -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u DBUS_SESSION_BUS_ADDRESS
    -u QT_WAYLAND_DISABLE_WINDOWDECORATION -u QT_WAYLAND_SHELL_INTEGRATION
    XDG_RUNTIME_DIR="$scratch/run" WAYLAND_DISPLAY=ttt-test HOME="$scratch/home" QT_QPA_PLATFORM=wayland)
env XDG_RUNTIME_DIR="$scratch/run" HOME="$scratch/home" weston --config="$scratch/weston.ini" --backend=x11-backend.so --use-pixman --width=800 --height=600 \
    --socket=ttt-test >"$scratch/weston.log" 2>&1 &
wpid=$!
for _ in $(seq 100); do [ -S "$scratch/run/ttt-test" ] && break; sleep 0.1; done
[ -S "$scratch/run/ttt-test" ] || { echo "weston did not start:"; cat "$scratch/weston.log"; exit 1; }
output=$(timeout 10 xdotool search --sync --class '^Weston Compositor$' | head -1) ||
    { echo "weston's window did not appear:"; cat "$scratch/weston.log"; exit 1; }

# The pointer rests in the screen's bottom right corner for every shot.
park() { xdotool mousemove 790 590; }
shot() { import -window "$output" "$1"; }
# settle OUT.png: the screen once it has stopped changing (at most ~6 s).
settle() {
    sleep 0.5
    shot "$scratch/a.png"
    for _ in $(seq 20); do
        sleep 0.3
        shot "$scratch/b.png"
        cmp -s "$scratch/a.png" "$scratch/b.png" && break
        mv "$scratch/b.png" "$scratch/a.png"
    done
    mv "$scratch/a.png" "$1"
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
        "${wl[@]}" QT_WAYLAND_DECORATION="$plugin" "$program" >"$scratch/program.log" 2>&1 &
        ppid_=$!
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
            sleep 0.3
            xdotool key alt+g
            sleep 0.5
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
        stop "$ppid_"
        ppid_=''
    done
done
[ "$failures" -eq 0 ] || { echo "$failures change(s) of a fixed window"; exit 1; }
