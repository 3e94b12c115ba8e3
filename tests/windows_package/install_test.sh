#!/usr/bin/env bash
# The Windows installer under Wine, on a private X server, in a fresh Wine
# prefix, as a user or an administrator's script would use it: installs
# silently (/S) and checks the files in Program Files, the Start-menu
# shortcut and the entry in Add/Remove Programs; starts the program through
# the shortcut and, while it runs, installs over it and uninstalls it,
# silently and through the windows (Cancel in the message that asks to
# close the game): each must end with a non-zero status and leave
# everything as it was. Once the game is closed: an uninstaller that finds
# a file it cannot remove (held open by another program, or its own file
# when it runs in place) must keep the entry and fail; installing again
# succeeds, and uninstalling leaves nothing.
#
# The uninstaller is run as NSIS runs it itself: a copy outside the
# program's folder with _?=FOLDER last on its command line. Started from
# the folder without _?=, it would start such a copy and end at once with
# status 0, whatever the copy then does.
# usage: install_test.sh WINDOWS_BUILD VERSION PUBLISHER
# Awk programs in single quotes; functions called through check and refused.
# shellcheck disable=SC2016,SC2120,SC2317
# shellcheck source=../../scripts/lib/xserver.sh
source "$(dirname "$0")/../../scripts/lib/xserver.sh"
# shellcheck source=../../scripts/lib/wine.sh
source "$ttt_lib/wine.sh"

build=$1 version=$2 publisher=$3
setup=$build/dist/tictactoe-$version-win64-setup.exe
portable=$build/dist/tictactoe-$version-win64-portable.exe
probe=$build/tests/win32/probe/probe.exe
hold_file=$build/tests/windows_package/hold_file/hold_file.exe
for f in "$setup" "$portable" "$probe" "$hold_file"; do
    [ -s "$f" ] || { echo "$(basename "$0"): no $f: build it with scripts/windows.sh" >&2; exit 1; }
done
require xdotool xdotool
scratch=''
new_scratch scratch
start_xserver --no-bus
start_wine

key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\tictactoe'
instdir='C:\Program Files\Tic tac toe'
folder="$WINEPREFIX/drive_c/Program Files/Tic tac toe"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tic tac toe.lnk"

# probe_until SECONDS AWK_PROGRAM: reads the windows with the probe until
# the AWK program (tab-separated fields) exits with 0 on them; fails after
# SECONDS, showing what the probe saw last.
probe_until() {
    local end=$((SECONDS + $1))
    while :; do
        wine "$probe" </dev/null >"$scratch/probe.txt" 2>/dev/null || true
        awk -F'\t' "$2" "$scratch/probe.txt" && return 0
        [ "$SECONDS" -lt "$end" ] || break
        sleep 0.2
    done
    echo "        the probe saw:" >&2
    sed 's/^/        /' "$scratch/probe.txt" >&2
    return 1
}
main_window_open='$1 == "window" && $2 == "TttMain" && $10 == 1 { found = 1 } END { exit !found }'
main_window_gone='$1 == "window" && $2 == "TttMain" { found = 1 } END { exit found }'

# press DIALOG_TEXT BUTTON: waits for an enabled button BUTTON (its text
# without the access key's '&') in a dialog box that shows a text holding
# DIALOG_TEXT, then clicks it.
press() {
    local find="
        \$1 == \"dialog\" && index(\$9, \"$1\") { dialog[\$2] = 1 }
        \$1 == \"dialog\" && \$3 == \"Button\" && \$8 == 1 { t = \$9; gsub(\"&\", \"\", t); if (t == \"$2\") at[\$2] = (\$4 + int(\$6 / 2)) \" \" (\$5 + int(\$7 / 2)) }
        END { for (d in at) if (d in dialog) { print at[d] > \"$scratch/button\"; exit 0 } exit 1 }"
    probe_until 60 "$find" || return 1
    local x y
    read -r x y <"$scratch/button"
    xdotool mousemove --sync "$x" "$y" click 1
}

# installed: what the installation consists of (every file's size, time
# and contents, the shortcut, the entry), to compare before and after.
installed() {
    (cd "$folder" 2>/dev/null && stat -c '%n %s %y' -- * && sha256sum -- *) || echo "no folder"
    stat -c 'shortcut %s %y' "$shortcut" 2>/dev/null || echo "no shortcut"
    { wine reg query "$key" 2>&1 || echo "no entry"; } | tr -d '\r'
}
# unchanged WHAT: checks that the installation is as it was when the game
# started, and shows what differs where it is not.
unchanged() {
    local now
    now=$(installed)
    check "$1 leaves everything as it was" test "$now" = "$before"
    [ "$now" = "$before" ] || diff <(echo "$before") <(echo "$now") | sed 's/^/        /' || true
}
# refused WHAT COMMAND...: runs the installer or uninstaller COMMAND,
# which must end with a non-zero status and change nothing.
refused() {
    local what=$1 status=0
    shift
    "$@" || status=$?
    check "$what ends with a non-zero status ($status)" test "$status" -ne 0
    unchanged "$what"
}
# fails COMMAND...: whether COMMAND ends with a non-zero status.
fails() { ! "$@"; }
# entry_gone: whether the uninstall key is gone while its parent is there
# (a Wine that cannot read the registry fails it).
entry_gone() { ! wine reg query "$key" && wine reg query "${key%\\*}"; }
# held PID: waits until the holder PID says it holds its file; fails if
# it ends first or takes longer than a minute.
held() {
    local end=$((SECONDS + 60))
    while kill -0 "$1" 2>/dev/null && [ "$SECONDS" -lt "$end" ]; do
        tr -d '\r' <"$scratch/hold.txt" | grep -qx held && return 0
        sleep 0.2
    done
    cat "$scratch/hold.txt" >&2
    return 1
}
# uninstall [ARG...]: a copy of the installed uninstaller run with ARG and
# _?=FOLDER. Wine joins its arguments with spaces and quotes those that
# hold one, which _?= does not allow: the folder goes as separate words.
uninstall() {
    cp "$folder/uninstall.exe" "$scratch/uninstall.exe"
    # shellcheck disable=SC2086  # split on purpose
    timeout 120 wine "$scratch/uninstall.exe" "$@" _?=$instdir
}
# through_windows PROGRAM BUTTON...: runs PROGRAM (the setup or the
# uninstaller's copy) without /S, clicks its pages' BUTTONs, answers
# Cancel to the message that the game is running, and ends with PROGRAM's
# status.
through_windows() {
    local program=$1 b
    shift
    if [ "$program" = uninstall ]; then
        uninstall &
    else
        timeout 120 wine "$program" &
    fi
    local pid=$!
    for b in "$@"; do press "Tic tac toe" "$b" || { stop_process "$pid"; return 1; }; done
    check "a message asks to close the game, with Retry and Cancel" \
        probe_until 60 '$1 == "dialog" && index($9, "Tic tac toe is running") { d = $2 }
            $1 == "dialog" && $3 == "Button" { t = $9; gsub("&", "", t); if (t == "Retry" || t == "Cancel") b[$2]++ }
            END { exit !(d != "" && b[d] == 2) }'
    press "Tic tac toe is running" Cancel || { stop_process "$pid"; return 1; }
    wait "$pid"
}

check "silent install ends with status 0" wine "$setup" /S
check "the installer's processes end" wine_wait 120
check "Program Files holds tictactoe.exe and uninstall.exe, nothing else" \
    test "$(ls "$folder" 2>&1)" = $'tictactoe.exe\nuninstall.exe'
check "the installed program is the portable download" cmp "$folder/tictactoe.exe" "$portable"
check "Start-menu shortcut for all users" test -s "$shortcut"

entry=$(wine reg query "$key" 2>&1 | tr -d '\r')
printf '        %s\n' "${entry//$'\n'/$'\n'        }"
value() { sed -En "s/^ +$1 +REG_[A-Z]+ +//p" <<<"$entry"; }
exe="$instdir\\tictactoe.exe"
uninstaller="$instdir\\uninstall.exe"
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
before=$(installed)
wine start "$(winepath -w "$shortcut")"
check "the shortcut starts the program: its main window" probe_until 120 "$main_window_open"

refused "with the game running, silent install" wine "$setup" /S
refused "with the game running, silent uninstall" uninstall /S
refused "with the game running, install through its pages" through_windows "$setup" "I Agree" Install
refused "with the game running, uninstall through its pages" through_windows uninstall Uninstall
check "the game still runs" probe_until 0 "$main_window_open"

# A polite close (WM_CLOSE to its windows), as the window's close button.
wine taskkill /im tictactoe.exe >/dev/null 2>&1 || true
check "the program closes" probe_until 60 "$main_window_gone"
check "the program's processes end" wine_wait 60

# The program's file held open by another program: the uninstaller cannot
# remove it, though nothing runs it.
wine "$hold_file" "$instdir\\tictactoe.exe" >"$scratch/hold.txt" 2>&1 &
holder=$!
check "another program holds tictactoe.exe open" held "$holder"
refused "with tictactoe.exe held open, silent uninstall" uninstall /S
stop_process "$holder"
check "the holder's processes end" wine_wait 60

check "with the game closed, silent install ends with status 0" wine "$setup" /S
check "the installed program is the portable download" cmp "$folder/tictactoe.exe" "$portable"

# Run from its own file, the uninstaller removes the program and the
# shortcut but not that file: it keeps the entry and fails.
# shellcheck disable=SC2086  # the folder as words, as in uninstall
check "in place, silent uninstall ends with a non-zero status" fails wine "$folder/uninstall.exe" /S _?=$instdir
check "in place, the uninstaller's file stays" test -e "$folder/uninstall.exe"
check "in place, the entry stays" wine reg query "$key" /v UninstallString
check "in place, the program's file is gone" test ! -e "$folder/tictactoe.exe"

check "silent uninstall of what is left ends with status 0" uninstall /S
check "the program's folder is gone" test ! -e "$folder"
check "the shortcut is gone" test ! -e "$shortcut"
check "the Add/Remove Programs entry is gone" entry_gone
check "no Wine process is left" wine_wait 30

exit "$check_failed"
