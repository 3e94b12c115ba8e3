# shellcheck shell=bash
# A private Wayland compositor for the tests: headless weston, software
# rendering, in a runtime folder of its own, stopped and removed at exit.
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# start_weston: starts it and exports XDG_RUNTIME_DIR and WAYLAND_DISPLAY
# for it; takes DISPLAY away, so that Qt finds no X server to fall back on.
start_weston() {
    require weston weston
    local dir
    new_scratch dir
    mkdir -m 700 "$dir/run"
    export XDG_RUNTIME_DIR=$dir/run WAYLAND_DISPLAY=ttt-weston
    unset DISPLAY QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
    HOME=$dir weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --idle-time=0 \
        >"$dir/weston.log" 2>&1 &
    at_exit "stop_process $!"
    for _ in $(seq 100); do [ -S "$dir/run/$WAYLAND_DISPLAY" ] && break; sleep 0.1; done
    [ -S "$dir/run/$WAYLAND_DISPLAY" ] || { echo "weston did not start:" >&2; cat "$dir/weston.log" >&2; exit 1; }
}
