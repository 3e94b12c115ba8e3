#!/usr/bin/env bash
# A Wayland desktop ties the program's window to its launcher entry by the
# app id the window gives, which must be the installed desktop entry's name
# without ".desktop". Installs into a scratch DESTDIR, starts the program on
# a headless weston with the client side of the protocol logged, and
# compares the app id it sends with the one entry in share/applications.
# usage: app_id_test.sh BUILD_DIR PROGRAM
# shellcheck source=../../scripts/lib/wayland.sh
source "$(dirname "$0")/../../scripts/lib/wayland.sh"
build=$1 program=$2
declare scratch
new_scratch scratch

DESTDIR=$scratch/dest cmake --install "$build" --prefix /usr >"$scratch/install.log" ||
    { cat "$scratch/install.log"; exit 1; }
entries=("$scratch"/dest/usr/share/applications/*.desktop)
if [ ${#entries[@]} -ne 1 ] || [ ! -f "${entries[0]}" ]; then
    echo "FAIL: not one desktop entry installed: ${entries[*]}"
    exit 1
fi
entry=$(basename "${entries[0]}" .desktop)

start_weston
WAYLAND_DEBUG=client QT_QPA_PLATFORM=wayland "$program" >"$scratch/program.log" 2>&1 &
at_exit "stop_process $!"
app_id=''
for _ in $(seq 100); do
    app_id=$(sed -n 's/.*xdg_toplevel[@#][0-9]*\.set_app_id("\(.*\)").*/\1/p' "$scratch/program.log" | head -n 1)
    [ -z "$app_id" ] || break
    sleep 0.1
done
[ -n "$app_id" ] || { echo "FAIL: the program set no app id within 10 s:"; grep -v '^\[' "$scratch/program.log"; exit 1; }
echo "desktop entry: $entry.desktop; the window's app id: $app_id"
[ "$app_id" = "$entry" ] || { echo "FAIL: the app id is not the desktop entry's name"; exit 1; }
