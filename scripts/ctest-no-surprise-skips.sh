#!/usr/bin/env bash
# Runs CTest in a build folder and fails, as a failed test would, when a
# test skipped for a reason that tests/allowed-skips.txt does not list. A
# skip is allowed only where that list names the test together with a text
# its output holds (the reason it gave); a test that skips because a tool is
# missing is therefore a failure, whatever CTest's summary says.
# usage: scripts/ctest-no-surprise-skips.sh BUILD_DIR [CTEST_ARG...]
set -euo pipefail
here=$(dirname "$(realpath "$0")")
[ $# -ge 1 ] || { echo "usage: $0 BUILD_DIR [CTEST_ARG...]" >&2; exit 2; }
build=$(realpath "$1")
shift
allowed=${TTT_ALLOWED_SKIPS:-$here/../tests/allowed-skips.txt}
junit=$build/ctest-results.xml
rm -f "$junit"

ctest --test-dir "$build" --output-on-failure --no-tests=error --output-junit "$junit" "$@"
[ -s "$junit" ] || { echo "ctest wrote no results to $junit" >&2; exit 1; }

# Each skipped test as one line: NAME<tab>its output, lines joined by " | ".
skips=$(awk '
    /<testcase / { match($0, /name="[^"]*"/); name = substr($0, RSTART + 6, RLENGTH - 7); skipped = 0; out = ""; inout = 0 }
    /<skipped/ { skipped = 1 }
    /<system-out>/ { inout = 1; sub(/.*<system-out>/, "") }
    inout { line = $0; done = sub(/<\/system-out>.*/, "", line); if (line != "") out = out (out == "" ? "" : " | ") line; if (done) inout = 0 }
    /<\/testcase>/ { if (skipped) print name "\t" out }
' "$junit")

surprises=0
while IFS=$'\t' read -r name output; do
    [ -n "$name" ] || continue
    ok=''
    while read -r listed reason; do
        [ "$listed" = "$name" ] && [ -n "$reason" ] && [[ $output == *"$reason"* ]] && { ok=1; break; }
    done < <(grep -v '^[[:space:]]*\(#\|$\)' "$allowed")
    if [ -n "$ok" ]; then
        echo "skipped as allowed: $name"
    else
        echo "SKIPPED, NOT ALLOWED: $name: ${output:-(no output)}"
        surprises=$((surprises + 1))
    fi
done <<<"$skips"
if [ "$surprises" -gt 0 ]; then
    echo "$surprises test(s) skipped for a reason that $(realpath --relative-to=. "$allowed") does not allow" >&2
    exit 1
fi
