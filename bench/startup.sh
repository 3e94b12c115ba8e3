#!/usr/bin/env bash
# Start-up benchmark: time to first window and first paint, and idle memory,
# of the program against a bare Qt window of the same shape (qt_min) and a
# bare Xlib window (xlib_min), launched interleaved on a private X server and
# session bus. Prints the tool's table, then the program's cost over Qt's.
# usage: TTT_STARTUP_TOOL=DIR bench/startup.sh [RUNS]
#   DIR: the start-up measuring tool (its startup.sh and baselines/build.sh)
#   RUNS: runs per command, default 20, at least 20
# shellcheck source=../scripts/lib/build.sh
source "$(dirname "$0")/../scripts/lib/build.sh"
cd "$ttt_root" || exit 1
runs=${1:-20}
[ "$runs" -ge 20 ] || { echo "startup.sh: at least 20 runs per command" >&2; exit 2; }

tool=${TTT_STARTUP_TOOL:-}
[ -n "$tool" ] || { echo "startup.sh: set TTT_STARTUP_TOOL to the start-up tool's folder" >&2; exit 2; }
[ -x "$tool/startup.sh" ] || { echo "startup.sh: no start-up tool at $tool" >&2; exit 2; }
scripts/deps.sh build x11

build=$PWD/build-bench
build_tree "$build" tictactoe -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTTT_BUILD_BENCH=OFF >/dev/null
"$tool/baselines/build.sh" "$build/baselines" >/dev/null
[ -x "$build/baselines/qt_min" ] || { echo "startup.sh: qt_min was not built" >&2; exit 1; }

declare scratch
new_scratch scratch
csv=$scratch/runs.csv
# The program keeps its menu bar in the window (no native menu bar), so the
# Qt baseline is told to do the same.
"$tool/startup.sh" -n "$runs" -o "$csv" \
    -- @game "$build/app/tictactoe" \
    -- @qt_min "$build/baselines/qt_min" --no-native-menubar \
    -- @xlib_min "$build/baselines/xlib_min"

# shellcheck source=startup_medians.sh
source "$ttt_root/bench/startup_medians.sh"
mib() { awk -v k="$1" 'BEGIN { printf "%+.1f", k / 1024 }'; }

echo
echo "game / qt_min, medians:"
echo "  map    $(ratio "$(median game map_ms)" "$(median qt_min map_ms)")"
echo "  paint  $(ratio "$(median game paint_ms)" "$(median qt_min paint_ms)")"
echo "  RSS    $(mib "$(awk -v a="$(median game rss_kib)" -v b="$(median qt_min rss_kib)" 'BEGIN { print a - b }')") MiB"
echo "game private dirty: $(mib "$(median game private_dirty_kib)" | tr -d +) MiB"

# The tool stops its own X server and bus; make sure no launch outlived it.
if left=$(pgrep -a -f "$build/(app/tictactoe|baselines/)"); then
    echo "startup.sh: left running:" >&2
    echo "$left" >&2
    exit 1
fi
