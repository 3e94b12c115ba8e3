#!/usr/bin/env bash
# Start-up benchmark of the Windows program under Wine: time from exec to
# its first window mapped and first painted, against a plain Win32 window of
# the same shape (bench/win32/minimal.cpp), launched interleaved on a private
# X server by the start-up measuring tool. The Wine prefix is made, and its
# wineserver and Wine's own services started, before the first launch and
# kept until the last, so that no launch pays for Wine's first start. Prints
# the tool's table, the game's medians over the minimal window's, and the
# sizes of the .exe files and of the installer.
# usage: TTT_STARTUP_TOOL=DIR bench/win32_startup.sh [RUNS]
#   DIR: the start-up measuring tool (its startup.sh)
#   RUNS: runs per program, default 20, at least 20
# The build folder is build-windows/, or TTT_WINDOWS_BUILD_DIR, as for
# scripts/windows.sh, which makes the installer there.
# shellcheck source=../scripts/lib/xserver.sh
source "$(dirname "$0")/../scripts/lib/xserver.sh"
# shellcheck source=../scripts/lib/build.sh
source "$ttt_lib/build.sh"
# shellcheck source=../scripts/lib/wine.sh
source "$ttt_lib/wine.sh"
cd "$ttt_root" || exit 1

# prefix_processes PATTERN: the processes of this Wine prefix whose command
# line (which Wine shows with Windows paths) matches PATTERN, one a line.
prefix_processes() {
    local f p
    for f in /proc/[0-9]*/environ; do
        grep -qzxF "WINEPREFIX=$WINEPREFIX" "$f" 2>/dev/null || continue
        p=${f#/proc/}
        p=${p%/environ}
        echo "$p $(tr '\0' ' ' <"/proc/$p/cmdline" 2>/dev/null)"
    done | grep -E -- "$1" || true
}

runs=${1:-20}
[ "$runs" -ge 20 ] || { echo "win32_startup.sh: at least 20 runs per program" >&2; exit 2; }

tool=${TTT_STARTUP_TOOL:-}
[ -n "$tool" ] || { echo "win32_startup.sh: set TTT_STARTUP_TOOL to the start-up tool's folder" >&2; exit 2; }
[ -x "$tool/startup.sh" ] || { echo "win32_startup.sh: no start-up tool at $tool" >&2; exit 2; }
# The cross build, the X server with the libraries that the measuring tool
# builds its watcher with, and Wine.
scripts/deps.sh windows x11 wine

# The build of scripts/windows.sh, with its settings. A folder configured
# before keeps its toolchain, and CMake would warn that the file given
# again goes unused.
build=$(realpath -m "${TTT_WINDOWS_BUILD_DIR:-$ttt_root/build-windows}")
build_tree "$build" "tictactoe ttt_win32_minimal" --no-warn-unused-cli \
    -DCMAKE_TOOLCHAIN_FILE="$ttt_root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DTTT_WARNINGS_AS_ERRORS=ON -DTTT_BUILD_BENCH=ON >/dev/null
game=$build/win32/tictactoe.exe
minimal=$build/bench/win32/minimal.exe

start_xserver
start_wine
require xdotool xdotool
declare scratch
new_scratch scratch
# Wine's services and its desktop process (explorer.exe) start with the
# first program of a prefix, and end a few seconds after its last one: a
# launch that started them would be counted with them, and the measuring
# tool would end them with it. So a console program that waits on a pipe
# keeps the prefix alive, the minimal window shown once brings up the
# desktop process, and both then serve every launch. The prefix's
# processes end with it at exit (wine_stop). The set-up's own server ends
# first, so the keeper starts a fresh one.
wine_wait
mkfifo "$scratch/keep"
wine cmd.exe <"$scratch/keep" >/dev/null 2>&1 &
exec 3>"$scratch/keep"
at_exit "exec 3>&-"
wine "$minimal" >/dev/null 2>&1 3>&- &
first=$!
timeout 60 xdotool search --sync --onlyvisible --name '^Minimal$' >/dev/null ||
    { echo "win32_startup.sh: the minimal window did not show within 60 s" >&2; stop_process "$first"; exit 1; }
stop_process "$first"
desktop=$(prefix_processes 'explorer\.exe /desktop')
[ -n "$desktop" ] || { echo "win32_startup.sh: Wine's desktop process is not running" >&2; exit 1; }

csv=$scratch/runs.csv
"$tool/startup.sh" -n "$runs" -o "$csv" -- @game wine "$game" -- @minimal wine "$minimal" 3>&-

# shellcheck source=startup_medians.sh
source "$ttt_root/bench/startup_medians.sh"
size_line() { # size_line LABEL FILE
    printf '  %-10s %9d  %s\n' "$1" "$(stat -c %s "$2")" "${2#"$ttt_root"/}"
}

echo
echo "game / minimal, medians:"
echo "  map    $(ratio "$(median game map_ms)" "$(median minimal map_ms)")"
echo "  paint  $(ratio "$(median game paint_ms)" "$(median minimal paint_ms)")"
# CPU time used until the map: less moved by other load than the wall time.
echo "  CPU    $(ratio "$(median game cpu_at_map_ms)" "$(median minimal cpu_at_map_ms)")"
echo
echo "sizes in bytes:"
size_line game "$game"
size_line minimal "$minimal"
installers=("$build"/dist/*setup*.exe)
if [ -f "${installers[0]}" ]; then
    for f in "${installers[@]}"; do size_line installer "$f"; done
else
    echo "  installer: none in ${build#"$ttt_root"/}/dist (scripts/windows.sh makes it)"
fi

# Every launch must have ended with its run, and one desktop process
# served them all.
left=$(prefix_processes '(tictactoe|minimal)\.exe')
if [ -n "$left" ]; then
    echo "win32_startup.sh: left running:" >&2
    echo "$left" >&2
    exit 1
fi
[ "$(prefix_processes 'explorer\.exe /desktop')" = "$desktop" ] ||
    { echo "win32_startup.sh: Wine's desktop process did not last through the launches" >&2; exit 1; }
