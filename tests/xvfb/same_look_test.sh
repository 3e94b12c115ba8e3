#!/usr/bin/env bash
# The window looks the same whatever Qt options are on the command line and
# whatever widget style the desktop asks for: screenshots on a private X
# server, compared pixel for pixel with the plain start's.
# usage: same_look_test.sh PROGRAM SCREENSHOT_SCRIPT
# shellcheck source=../../scripts/lib/common.sh
source "$(dirname "$0")/../../scripts/lib/common.sh"
program=$(realpath "$1") screenshot=$2
require compare imagemagick
declare scratch
new_scratch scratch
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
QT_STYLE_OVERRIDE=Windows TTT_PROGRAM=$program "$screenshot" "$scratch/style.png" >/dev/null
same "QT_STYLE_OVERRIDE=Windows" "$scratch/style.png"
exit $fail
