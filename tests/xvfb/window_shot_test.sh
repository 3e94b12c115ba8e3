#!/usr/bin/env bash
# The real program on a private X server: take a screenshot of its main
# window and check its pixels.
# usage: window_shot_test.sh PROGRAM CHECKER SCREENSHOT_SCRIPT
# shellcheck source=../../scripts/lib/common.sh
source "$(dirname "$0")/../../scripts/lib/common.sh"
program=$1 checker=$2 screenshot=$3
declare scratch
new_scratch scratch
TTT_PROGRAM=$program "$screenshot" "$scratch/window.png" >/dev/null
"$checker" "$scratch/window.png"
