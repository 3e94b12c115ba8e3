# shellcheck shell=bash
# What every script and shell test of the tree shares, sourced first: the
# tree's root, a tool check that names the Debian package to install, and
# one list of things to undo at exit, so that each part can add its own.
set -euo pipefail
[ -z "${ttt_root:-}" ] || return 0

ttt_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# shellcheck disable=SC2034  # for the scripts that source this
ttt_lib=$ttt_root/scripts/lib

# require TOOL PACKAGE: fails, naming the package, unless TOOL is on PATH.
require() {
    command -v "$1" >/dev/null ||
        { echo "$(basename "$0"): no $1: install the Debian package $2 (scripts/deps.sh installs it)" >&2; exit 1; }
}

# at_exit COMMAND: run COMMAND (a string, evaluated) when this shell exits,
# the last added first. A subshell that adds its own runs them when it
# exits, and only those.
ttt_at_exit=()
at_exit() {
    ttt_at_exit=("$BASHPID:$1" "${ttt_at_exit[@]}")
    trap ttt_run_at_exit EXIT
}
# shellcheck disable=SC2317  # called through the EXIT trap
ttt_run_at_exit() {
    local c
    for c in "${ttt_at_exit[@]}"; do
        [ "${c%%:*}" != "$BASHPID" ] || eval "${c#*:}" || true
    done
    ttt_at_exit=()
}
trap 'exit 130' INT TERM

# stop_process PID: ends a process started here and waits for it.
stop_process() {
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# new_scratch NAME: a fresh folder, removed at exit, in the variable NAME.
new_scratch() {
    local ttt_new
    ttt_new=$(mktemp -d)
    at_exit "rm -rf '$ttt_new'"
    printf -v "$1" %s "$ttt_new"
}

# settle_capture OUT TRIES PAUSE COMMAND [ARG...]: runs COMMAND ARG... FILE
# to capture a picture into FILE, again after each PAUSE (seconds) until two
# captures in a row agree or TRIES more were taken, and keeps the last in
# OUT: a window is mapped before it is painted, and repaints after input.
settle_capture() {
    local out=$1 tries=$2 pause=$3 dir
    shift 3
    new_scratch dir
    "$@" "$dir/a.png"
    for _ in $(seq "$tries"); do
        sleep "$pause"
        "$@" "$dir/b.png"
        cmp -s "$dir/a.png" "$dir/b.png" && break
        mv "$dir/b.png" "$dir/a.png"
    done
    mv "$dir/a.png" "$out"
}

# check NAME COMMAND [ARG...]: runs the command quietly and prints "ok" or
# "FAILED" before NAME; a failure sets check_failed to 1, which the caller
# exits with once every check has run.
check_failed=0
check() {
    local name=$1
    shift
    if "$@" >/dev/null 2>&1; then
        echo "ok      $name"
    else
        echo "FAILED  $name"
        check_failed=1
    fi
}
