# shellcheck shell=bash
# A private Wayland compositor for the tests, in a runtime folder and home
# of its own, stopped and removed at exit: weston with software rendering,
# headless unless asked otherwise, GNOME's mutter nested on an X server,
# sway headless, or KDE's KWin on a virtual screen with a session bus.
# shellcheck source=xserver.sh
source "$(dirname "${BASH_SOURCE[0]}")/xserver.sh"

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

# start_kwin: starts KDE's compositor, KWin, on a virtual screen of 800 x
# 600 with a private session bus (through which kwin_script drives it), no
# Xwayland, no lock screen and no global shortcuts, and exports
# XDG_RUNTIME_DIR, WAYLAND_DISPLAY, HOME and DBUS_SESSION_BUS_ADDRESS as
# start_weston does.
ttt_kwin_log=''
start_kwin() {
    require kwin_wayland kwin-wayland
    require dbus-send dbus
    local dir kwin=(kwin_wayland)
    new_scratch dir
    mkdir -m 700 "$dir/run" "$dir/home"
    export XDG_RUNTIME_DIR=$dir/run WAYLAND_DISPLAY=ttt-kwin HOME=$dir/home
    unset DISPLAY QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS \
        QT_WAYLAND_DECORATION QT_WAYLAND_DISABLE_WINDOWDECORATION QT_WAYLAND_SHELL_INTEGRATION
    start_session_bus "$dir"
    # kwin_wayland's file asks for a capability (to raise its own limits);
    # where that cannot be granted, as in a container that withholds it,
    # the file does not run, but the dynamic loader runs it. KWin then
    # takes its own Qt platform only when told to.
    if ! kwin_wayland --version >/dev/null 2>&1; then
        local loader
        loader=$(ldd "$(command -v kwin_wayland)" | awk '$1 ~ /^\/.*ld-linux/ { print $1; exit }')
        if [ ! -f "${loader:-/}" ] || [ ! -x "$loader" ]; then
            echo "start_kwin: kwin_wayland does not run, nor a loader for it" >&2
            exit 1
        fi
        kwin=("$loader" "$(command -v kwin_wayland)")
    fi
    ttt_kwin_log=$dir/kwin.log
    # What its scripts print goes to its log.
    KWIN_FORCE_OWN_QPA=1 QT_LOGGING_RULES='kwin_scripting.debug=true;js.debug=true' \
        "${kwin[@]}" --virtual --width 800 --height 600 --socket "$WAYLAND_DISPLAY" \
        --no-lockscreen --no-global-shortcuts --no-kactivities >"$ttt_kwin_log" 2>&1 &
    at_exit "stop_process $!"
    for _ in $(seq 300); do
        [ -S "$dir/run/$WAYLAND_DISPLAY" ] &&
            dbus-send --session --print-reply --dest=org.kde.KWin /Scripting org.freedesktop.DBus.Peer.Ping \
                >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "kwin did not start:" >&2
    cat "$ttt_kwin_log" >&2
    exit 1
}

# kwin_script JAVASCRIPT: runs the script in the KWin of start_kwin and
# prints, once it has run, the lines it gave to say(TEXT). The script finds
# KWin's windows as windows() (workspace.windowList() from KWin 6 on,
# workspace.clientList() before).
kwin_script() {
    local token=ttt$RANDOM$RANDOM$RANDOM file id
    file=$(dirname "$ttt_kwin_log")/$token.js
    printf '%s\n' \
        "function say(text) { print(\"$token \" + text); }" \
        'function windows() { return workspace.windowList ? workspace.windowList() : workspace.clientList(); }' \
        "$1" "say(\"end\");" >"$file"
    id=$(dbus-send --session --print-reply=literal --dest=org.kde.KWin /Scripting \
        org.kde.kwin.Scripting.loadScript string:"$file" string:"$token" | awk '{ print $NF }')
    # A script's object is /Scripting/ScriptN from KWin 6 on, /N before.
    dbus-send --session --print-reply --dest=org.kde.KWin "/Scripting/Script$id" org.kde.kwin.Script.run \
        >/dev/null 2>&1 ||
        dbus-send --session --print-reply --dest=org.kde.KWin "/$id" org.kde.kwin.Script.run >/dev/null
    for _ in $(seq 100); do
        grep -q "$token end" "$ttt_kwin_log" && break
        sleep 0.05
    done
    dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
        org.kde.kwin.Scripting.unloadScript string:"$token" >/dev/null
    grep -q "$token end" "$ttt_kwin_log" || { echo "kwin_script: the script did not run:" >&2; cat "$file" >&2; exit 1; }
    sed -n "s/.*$token //p" "$ttt_kwin_log" | sed '$d'
}
