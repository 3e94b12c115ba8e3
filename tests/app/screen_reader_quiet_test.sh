#!/usr/bin/env bash
# The program prints nothing while a screen reader listens to the keys and
# answers late. The toolkit hands every key to the accessibility registry
# first and waits a moment for the screen reader's answer; when none comes
# in time it notes that on standard error and gives the key to the window
# anyway, and the answer that comes later is noted too: one or two lines
# per key, hundreds in a game, for keys that worked. The test plays keys
# through a listener slower than that wait, up to End in the Game menu,
# which ends the program only once its keys have come through.
# usage: screen_reader_quiet_test.sh PROGRAM LAYOUT (the build's layout.tsv,
# for the menu's access keys)
# shellcheck source=../../scripts/lib/xserver.sh
source "$(dirname "$0")/../../scripts/lib/xserver.sh"
# shellcheck source=../../scripts/lib/layout.sh
source "$ttt_lib/layout.sh"
load_layout "$2"
program=$(realpath "$1")
require xdotool xdotool
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "$(basename "$0"): no $launcher: install the Debian package at-spi2-core (scripts/deps.sh x11 installs it)" >&2; exit 1; }
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    { echo "$(basename "$0"): no Python bindings of the accessibility registry: install the Debian packages python3-gi and gir1.2-atspi-2.0 (scripts/deps.sh x11 installs them)" >&2; exit 1; }
declare game_key end_key scratch
access_key game_key Gioco
access_key end_key Fine
new_scratch scratch
start_xserver

"$launcher" --launch-immediately >"$scratch/launcher.log" 2>&1 &
at_exit "stop_process $!"
"$(dirname "$0")/late_key_listener.py" 0.3 >"$scratch/listener.log" 2>&1 &
at_exit "stop_process $!"
for _ in $(seq 200); do grep -q '^listening' "$scratch/listener.log" && break; sleep 0.1; done
grep -q '^listening' "$scratch/listener.log" || { echo "FAIL: the listener did not start:" >&2; cat "$scratch/listener.log" >&2; exit 1; }

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" 2>"$scratch/stderr" &
pid=$!
at_exit "stop_process $pid"
window=$(xdotool search --sync --onlyvisible --name "^${ttt_title[TttMain]}\$" | head -n 1)
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
# Keys 400 ms apart, each answered before the next comes: keys that come
# quicker than the answers may reach the window in another order (an Alt
# chord then opens no menu), which is the toolkit's and not the test's
# business.
xdotool key --delay 400 alt+s 5 1 2 3 Tab Tab 0 "alt+$game_key"
# The menu, a window of its own, opens only once the keys before it have
# come through.
menu_open() { [ "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)" -ge 2 ]; }
for _ in $(seq 600); do menu_open && break; sleep 0.1; done
menu_open || { echo "FAIL: the Game menu did not open within 60 s; the program said:" >&2; head -n 20 "$scratch/stderr" >&2; exit 1; }
xdotool key "$end_key"
status=0
for _ in $(seq 600); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the program did not end from the Game menu's End within 60 s; it said:" >&2
    head -n 20 "$scratch/stderr" >&2
    exit 1
fi
wait "$pid" || status=$?
keys=$(grep -c '^key' "$scratch/listener.log")
echo "the screen reader's hook was given $keys key events"
[ "$keys" -gt 0 ] || { echo "FAIL: no key reached the screen reader's hook: the test tried nothing" >&2; exit 1; }
[ "$status" -eq 0 ] || { echo "FAIL: the program ended with status $status; it said:" >&2; head -n 20 "$scratch/stderr" >&2; exit 1; }
if [ -s "$scratch/stderr" ]; then
    echo "FAIL: the program printed $(wc -l <"$scratch/stderr") lines on standard error:" >&2
    sort "$scratch/stderr" | uniq -c | sort -rn | head -n 5 >&2
    exit 1
fi
echo "the program printed nothing and ended from the menu"
