#!/usr/bin/env bash
# The window looks the same whatever Qt options are on the command line and
# whatever widget style the desktop asks for: screenshots on a private X
# server, compared pixel for pixel with the plain start's. Skipped (77)
# where no X server tools exist.
# usage: same_look_test.sh PROGRAM SCREENSHOT_SCRIPT
set -euo pipefail
program=$(realpath "$1") screenshot=$2
for tool in Xvfb xdotool import compare dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
TTT_PROGRAM=$program "$screenshot" "$scratch/plain.png" >/dev/null
# The program started with Qt's own options, as a launcher might pass them.
printf '#!/bin/sh\nexec %q -reverse -style Windows "$@"\n' "$program" >"$scratch/with-options"
chmod +x "$scratch/with-options"
fail=0
same() { # DESCRIPTION SHOT
    local differ
    differ=$(compare -metric AE "$scratch/plain.png" "$2" null: 2>&1) || true
    if [ "$differ" != 0 ]; then echo "$1: $differ pixels differ from the plain start"; fail=1; fi
}
TTT_PROGRAM=$scratch/with-options "$screenshot" "$scratch/options.png" >/dev/null
same "-reverse -style Windows" "$scratch/options.png"
for style in Windows; do
    QT_STYLE_OVERRIDE=$style TTT_PROGRAM=$program "$screenshot" "$scratch/$style.png" >/dev/null
    same "QT_STYLE_OVERRIDE=$style" "$scratch/$style.png"
done
exit $fail
