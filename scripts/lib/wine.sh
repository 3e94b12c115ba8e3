# shellcheck shell=bash
# Wine for the scripts and tests that run the Windows program: a fresh,
# private Wine prefix for each run, in a scratch folder removed at exit
# (never ~/.wine), set up so that the program looks the same on every
# machine:
#   - made quietly and quickly: no Mono or Gecko installer prompts
#     (mscoree and mshtml left out), no menu entries written to the user's
#     desktop (winemenubuilder left out), WINEDEBUG=-all;
#   - Wine's own fonts (Debian's fonts-wine, /usr/share/wine/fonts) linked
#     into the prefix's windows/Fonts: Debian's Wine looks for them
#     elsewhere, and without them "MS Sans Serif" is drawn with an
#     anti-aliased stand-in instead of its crisp bitmap face;
#   - the classic colours in HKCU\Control Panel\Colors (grey button faces,
#     white window grounds, black window text, a navy active title) and no
#     visual theme;
#   - the dpi pinned in HKCU\Control Panel\Desktop LogPixels (96 unless
#     asked otherwise);
#   - windows framed by Wine itself: HKCU\Software\Wine\X11 Driver
#     Decorated=N, so each X window holds the whole Windows window, title
#     bar and borders drawn by Wine in the classic colours, with or without
#     an X window manager (the private X server has none, where a window
#     Wine leaves to the manager to frame would show no title bar at all).
#     The window's outer top-left corner is the X window's.
#
# Functions (the caller sources this after xserver.sh when it shows
# windows; a prefix needs no display to be made):
#   start_wine [--dpi N]   makes and sets up the prefix and exports
#                          WINEPREFIX, WINEARCH, WINEDEBUG and
#                          WINEDLLOVERRIDES for it; at exit every Wine
#                          process of the prefix is killed (wine_stop)
#                          and the folder removed.
#   wine_set_dpi N         pins the dpi of the prefix at N (a program
#                          started afterwards reads it).
#   wine_wait [SECONDS]    waits until every process of the prefix has
#                          ended and its wineserver is gone (wineserver
#                          -w); fails after SECONDS (default 60).
#   wine_stop              kills the prefix's processes and its wineserver
#                          and waits for them.
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# Debian's packages: /usr/bin/wine and wineserver come with "wine", the
# 64-bit loader with "wine64", the fonts with "fonts-wine".
ttt_wine_fonts=/usr/share/wine/fonts

# require_wine: fails, naming the package, unless Wine can run a 64-bit
# program here.
require_wine() {
    require wine wine
    require wineserver wine
    WINEDEBUG=-all wine --version >/dev/null 2>&1 ||
        { echo "$(basename "$0"): no 64-bit Wine loader: install the Debian package wine64 (scripts/deps.sh wine installs it)" >&2; exit 1; }
    [ -f "$ttt_wine_fonts/sserife.fon" ] ||
        { echo "$(basename "$0"): no Wine fonts in $ttt_wine_fonts: install the Debian package fonts-wine (scripts/deps.sh wine installs it)" >&2; exit 1; }
}

start_wine() {
    local dpi=96 dir
    case ${1:-} in
    '') ;;
    --dpi) dpi=${2:?start_wine: --dpi needs a value} ;;
    *) echo "start_wine: unknown option $1" >&2; exit 2 ;;
    esac
    require_wine
    new_scratch dir
    export WINEPREFIX=$dir/prefix WINEARCH=win64 WINEDEBUG=-all
    export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
    unset WINESERVER WINELOADER
    at_exit wine_stop
    wine wineboot --init >"$dir/wineboot.log" 2>&1 ||
        { echo "start_wine: wineboot failed:" >&2; cat "$dir/wineboot.log" >&2; exit 1; }

    # The prefix's registry names the bitmap fonts by file name in
    # windows/Fonts ("MS Sans Serif"="sserife.fon"); links are enough.
    ln -s "$ttt_wine_fonts"/* "$WINEPREFIX/drive_c/windows/Fonts/"
    ttt_wine_registry "$dpi" >"$dir/setup.reg"
    wine regedit /S "$(winepath -w "$dir/setup.reg" 2>/dev/null)" >"$dir/regedit.log" 2>&1 ||
        { echo "start_wine: regedit failed:" >&2; cat "$dir/regedit.log" >&2; exit 1; }
    # Until the wineserver of the set-up ends, the theme's colours that
    # wineboot applied stay in its volatile keys and override the ones
    # above; it saves the registry as it ends.
    wineserver -k 2>/dev/null || true
    wine_wait 30
}

wine_set_dpi() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1 ||
        { echo "wine_set_dpi: cannot set LogPixels $1" >&2; exit 1; }
}

wine_wait() {
    timeout "${1:-60}" wineserver -w ||
        { echo "wine_wait: Wine's processes still run after ${1:-60} s" >&2; return 1; }
}

# shellcheck disable=SC2317  # called at exit
wine_stop() {
    [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ] || return 0
    wineserver -k 2>/dev/null || true
    timeout 20 wineserver -w 2>/dev/null || true
}

# ttt_wine_registry DPI: the prefix's settings as a registry file.
ttt_wine_registry() {
    local name rgb
    printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Control Panel\\Colors]\r\n'
    # The classic Windows scheme.
    while read -r name rgb; do
        printf '"%s"="%s"\r\n' "$name" "$rgb"
    done <<'EOF'
ActiveBorder 192 192 192
ActiveTitle 0 0 128
AppWorkSpace 128 128 128
Background 0 128 128
ButtonAlternateFace 192 192 192
ButtonDkShadow 0 0 0
ButtonFace 192 192 192
ButtonHilight 255 255 255
ButtonLight 192 192 192
ButtonShadow 128 128 128
ButtonText 0 0 0
GradientActiveTitle 16 132 208
GradientInactiveTitle 192 192 192
GrayText 128 128 128
Hilight 0 0 128
HilightText 255 255 255
HotTrackingColor 0 0 255
InactiveBorder 192 192 192
InactiveTitle 128 128 128
InactiveTitleText 192 192 192
InfoText 0 0 0
InfoWindow 255 255 225
Menu 192 192 192
MenuBar 192 192 192
MenuHilight 0 0 128
MenuText 0 0 0
Scrollbar 192 192 192
TitleText 255 255 255
Window 255 255 255
WindowFrame 0 0 0
WindowText 0 0 0
EOF
    printf '\r\n[HKEY_CURRENT_USER\\Control Panel\\Desktop]\r\n"LogPixels"=dword:%08x\r\n' "$1"
    printf '\r\n[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\ThemeManager]\r\n"ThemeActive"="0"\r\n"DllName"=-\r\n"LoadedBefore"=-\r\n'
    printf '\r\n[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]\r\n"Decorated"="N"\r\n'
}
