#!/usr/bin/env bash
# The Windows installer under Wine, on a private X server, in a fresh Wine
# prefix, as a user or an administrator's script would use it: installs
# silently (/S) and checks the files in Program Files, the Start-menu
# shortcut and the entry in Add/Remove Programs; starts the program through
# the shortcut and waits for its main window, then closes it; uninstalls
# with the entry's QuietUninstallString, and checks that every file, the
# folder, the shortcut and the entry are gone.
# usage: install_test.sh WINDOWS_BUILD VERSION PUBLISHER LAYOUT_TSV
# shellcheck source=../../scripts/lib/xserver.sh
source "$(dirname "$0")/../../scripts/lib/xserver.sh"
# shellcheck source=../../scripts/lib/wine.sh
source "$ttt_lib/wine.sh"
# shellcheck source=../../scripts/lib/layout.sh
source "$ttt_lib/layout.sh"

build=$1 version=$2 publisher=$3
setup=$build/dist/tictactoe-$version-win64-setup.exe
portable=$build/dist/tictactoe-$version-win64-portable.exe
for f in "$setup" "$portable"; do
    [ -s "$f" ] || { echo "$(basename "$0"): no $f: build it with scripts/windows.sh" >&2; exit 1; }
done
require xdotool xdotool
load_layout "$4"
start_xserver --no-bus
start_wine

# window_shown, window_gone: whether an X window has the main window's title.
# shellcheck disable=SC2317  # called through check
window_shown() { xdotool search --name "^$main_title\$" >/dev/null 2>&1; }
# shellcheck disable=SC2317  # called through check
window_gone() { ! window_shown; }
# entry_gone: whether the uninstall key is gone while its parent is there
# (a Wine that cannot read the registry fails it).
# shellcheck disable=SC2317  # called through check
entry_gone() { ! wine reg query "$key" && wine reg query "${key%\\*}"; }
# wait_for TRIES COMMAND...: runs COMMAND every 0.25 s until it succeeds.
# shellcheck disable=SC2317  # called through check
wait_for() {
    local tries=$1; shift
    for _ in $(seq "$tries"); do "$@" && return 0; sleep 0.25; done
    return 1
}

key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\tictactoe'
folder="$WINEPREFIX/drive_c/Program Files/Tic tac toe"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tic tac toe.lnk"

check "silent install ends with status 0" wine "$setup" /S
check "the installer's processes end" wine_wait 120
check "Program Files holds tictactoe.exe and uninstall.exe, nothing else" \
    test "$(ls "$folder" 2>&1)" = $'tictactoe.exe\nuninstall.exe'
check "the installed program is the portable download" cmp "$folder/tictactoe.exe" "$portable"
check "Start-menu shortcut for all users" test -s "$shortcut"

entry=$(wine reg query "$key" 2>&1 | tr -d '\r')
printf '        %s\n' "${entry//$'\n'/$'\n'        }"
value() { sed -En "s/^ +$1 +REG_[A-Z]+ +//p" <<<"$entry"; }
exe='C:\Program Files\Tic tac toe\tictactoe.exe'
uninstaller='C:\Program Files\Tic tac toe\uninstall.exe'
check "entry: DisplayName" test "$(value DisplayName)" = "Tic tac toe"
check "entry: DisplayVersion $version" test "$(value DisplayVersion)" = "$version"
check "entry: Publisher" test "$(value Publisher)" = "$publisher"
check "entry: DisplayIcon" test "$(value DisplayIcon)" = "$exe,0"
check "entry: UninstallString" test "$(value UninstallString)" = "\"$uninstaller\""
check "entry: QuietUninstallString" test "$(value QuietUninstallString)" = "\"$uninstaller\" /S"
check "entry: NoModify" test "$(value NoModify)" = 0x1
check "entry: NoRepair" test "$(value NoRepair)" = 0x1
# Add/Remove Programs shows KiB; the installed files' sum, within 4 KiB.
kib=$(($(cat "$folder"/*.exe | wc -c) / 1024))
size=$(value EstimatedSize)
check "entry: EstimatedSize ${size:-missing} near $kib KiB" test $((${size:-0} - kib)) -ge -4 -a $((${size:-0} - kib)) -le 4

# Started as the Start menu starts it: the shortcut opened by the shell.
wine start "$(winepath -w "$shortcut")"
check "the shortcut starts the program: a window \"$main_title\"" wait_for 240 window_shown
# A polite close (WM_CLOSE to its windows), as the window's close button.
wine taskkill /im tictactoe.exe >/dev/null 2>&1 || true
check "the program closes" wait_for 120 window_gone
check "the program's processes end" wine_wait 60

quiet=$(value QuietUninstallString)
program=${quiet%\" *} args=${quiet##*\" }
# shellcheck disable=SC2086  # the arguments are meant to split
check "silent uninstall ends with status 0" wine "${program#\"}" $args
# The uninstaller runs on from a copy in the temporary folder.
check "the uninstaller's processes end" wine_wait 120
check "the program's folder is gone" test ! -e "$folder"
check "the shortcut is gone" test ! -e "$shortcut"
check "the Add/Remove Programs entry is gone" entry_gone
check "no Wine process is left" wine_wait 30

exit "$check_failed"
