#!/usr/bin/env bash
# Without a display the program says so in one line on stderr and exits
# with a failure status: no toolkit messages, no core dump.
# usage: no_display_test.sh PROGRAM
set -uo pipefail
program=$1
fail=0
check() { # description, then the environment changes
    local what=$1 err status lines
    shift
    err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" timeout 10 "$program" 2>&1 >/dev/null)
    status=$?
    lines=$(printf '%s\n' "$err" | grep -c .)
    if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || [[ $err != "tictactoe: cannot open a window: "* ]]; then
        echo "$what: status $status, stderr:"; printf '%s\n' "$err"
        fail=1
    fi
}
check "no DISPLAY"
check "a DISPLAY without a server" DISPLAY=:97
exit $fail
