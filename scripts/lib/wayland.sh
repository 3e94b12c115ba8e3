# shellcheck shell=bash
# A private Wayland compositor for the tests, in a runtime folder and home
# of its own, stopped and removed at exit: weston with software rendering,
# headless unless asked otherwise, or GNOME's mutter nested on an X server.
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# start_weston [WESTON_OPTION...]: starts it, with the options added to its
# command line, and exports XDG_RUNTIME_DIR, WAYLAND_DISPLAY and HOME for
# it; takes away the caller's session bus and the Qt settings that would
# change the program's platform, scale or title bars. Headless, it takes
# DISPLAY away too, so that Qt finds no X server to fall back on. Given
# --backend=x11-backend.so it shows its screen in a window on the X server
# at DISPLAY instead, and DISPLAY stays for the caller's X tools: the
# program is then run without it.
start_weston() {
    require weston weston
    local dir option backend=(--backend=headless-backend.so)
    for option in "$@"; do
        [[ $option != --backend=* ]] || backend=()
    done
    [ ${#backend[@]} -gt 0 ] || [ -n "${DISPLAY:-}" ] ||
        { echo "start_weston: weston on an X server, but DISPLAY is not set" >&2; exit 1; }
    new_scratch dir
    mkdir -m 700 "$dir/run" "$dir/home"
    export XDG_RUNTIME_DIR=$dir/run WAYLAND_DISPLAY=ttt-weston HOME=$dir/home
    unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS DBUS_SESSION_BUS_ADDRESS \
        QT_WAYLAND_DECORATION QT_WAYLAND_DISABLE_WINDOWDECORATION QT_WAYLAND_SHELL_INTEGRATION
    [ ${#backend[@]} -eq 0 ] || unset DISPLAY
    weston "${backend[@]}" --use-pixman --socket="$WAYLAND_DISPLAY" --idle-time=0 "$@" >"$dir/weston.log" 2>&1 &
    at_exit "stop_process $!"
    for _ in $(seq 100); do [ -S "$dir/run/$WAYLAND_DISPLAY" ] && break; sleep 0.1; done
    [ -S "$dir/run/$WAYLAND_DISPLAY" ] || { echo "weston did not start:" >&2; cat "$dir/weston.log" >&2; exit 1; }
}

# start_mutter: starts GNOME's compositor, mutter, nested: its screen of
# 800 x 600 in a window of the X server at DISPLAY (with its session bus,
# which mutter needs), and no Xwayland. Exports XDG_RUNTIME_DIR,
# WAYLAND_DISPLAY and HOME as start_weston does; DISPLAY stays for the
# caller's X tools, and the program is run without it.
start_mutter() {
    require mutter mutter
    if [ -z "${DISPLAY:-}" ] || [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
        echo "start_mutter: needs an X server and a session bus (start_xserver)" >&2
        exit 1
    fi
    local dir
    new_scratch dir
    mkdir -m 700 "$dir/run" "$dir/home"
    export XDG_RUNTIME_DIR=$dir/run WAYLAND_DISPLAY=ttt-mutter HOME=$dir/home
    unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS \
        QT_WAYLAND_DECORATION QT_WAYLAND_DISABLE_WINDOWDECORATION QT_WAYLAND_SHELL_INTEGRATION
    # Settings in memory only, and the nested screen's size.
    GSETTINGS_BACKEND=memory MUTTER_DEBUG_DUMMY_MODE_SPECS=800x600 \
        mutter --nested --wayland --no-x11 --wayland-display="$WAYLAND_DISPLAY" >"$dir/mutter.log" 2>&1 &
    at_exit "stop_process $!"
    for _ in $(seq 100); do [ -S "$dir/run/$WAYLAND_DISPLAY" ] && break; sleep 0.1; done
    [ -S "$dir/run/$WAYLAND_DISPLAY" ] || { echo "mutter did not start:" >&2; cat "$dir/mutter.log" >&2; exit 1; }
}

# start_sway: starts sway, headless, with a screen of 800 x 600 and no
# input devices, and exports XDG_RUNTIME_DIR, WAYLAND_DISPLAY, HOME and
# SWAYSOCK (its command socket, for swaymsg) as start_weston does. Sway
# refuses to run as root: as root, it runs as the user nobody, in a
# runtime folder of that user's; the program may still run as root.
start_sway() {
    require sway sway
    local dir user=()
    new_scratch dir
    chmod 755 "$dir"
    mkdir -m 700 "$dir/run" "$dir/home"
    if [ "$(id -u)" -eq 0 ]; then
        chown nobody "$dir/run"
        user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    fi
    export XDG_RUNTIME_DIR=$dir/run HOME=$dir/home
    # Sway names its Wayland socket itself.
    unset WAYLAND_DISPLAY DISPLAY QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS \
        DBUS_SESSION_BUS_ADDRESS QT_WAYLAND_DECORATION QT_WAYLAND_DISABLE_WINDOWDECORATION QT_WAYLAND_SHELL_INTEGRATION
    printf 'output HEADLESS-1 resolution 800x600\nxwayland disable\n' >"$dir/config"
    WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
        "${user[@]}" sway --config "$dir/config" >"$dir/sway.log" 2>&1 &
    at_exit "stop_process $!"
    local socket='' display=''
    for _ in $(seq 100); do
        socket=$(find "$dir/run" -maxdepth 1 -name 'sway-ipc.*.sock' -print -quit)
        display=$(find "$dir/run" -maxdepth 1 -name 'wayland-*' ! -name '*.lock' -printf '%f\n' -quit)
        [ -z "$socket" ] || [ -z "$display" ] || break
        sleep 0.1
    done
    if [ -z "$socket" ] || [ -z "$display" ]; then
        echo "sway did not start:" >&2
        cat "$dir/sway.log" >&2
        exit 1
    fi
    export SWAYSOCK=$socket WAYLAND_DISPLAY=$display
}
