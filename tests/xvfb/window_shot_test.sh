#!/usr/bin/env bash
# The real program on a private X server: take a screenshot of its main
# window and check its pixels. Skipped (77) where no X server tools exist.
# usage: window_shot_test.sh PROGRAM CHECKER SCREENSHOT_SCRIPT
set -euo pipefail
program=$1 checker=$2 screenshot=$3
for tool in Xvfb xdotool import dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
done
out=$(mktemp --suffix=.png)
trap 'rm -f "$out"' EXIT
TTT_PROGRAM=$program "$screenshot" "$out" >/dev/null
"$checker" "$out"
