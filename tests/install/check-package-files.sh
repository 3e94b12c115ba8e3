#!/usr/bin/env bash
# Checks the program's files the way desktops, software centres and Debian
# read them, over two trees: a `cmake --install` into a scratch DESTDIR and
# the contents of the .deb that cpack builds. On each tree: the files Debian
# and the desktops look for are in place (program in /usr/games, manual page,
# changelog, copyright, every icon size); the copyright file states the
# terms of LICENSE word for word; desktop-file-validate and the two
# AppStream validators are clean; appstreamcli compose keeps the component
# with its icons. The .deb depends on the libraries the program links and
# on its font, and recommends Qt's Wayland plugin; on the .deb of an
# optimised build, lintian --pedantic shows
# no error and no warning (Debug and sanitizer builds are not what gets
# packaged, and lintian is not run on them). Needs neither root nor network.
# usage: check-package-files.sh BUILD_DIR LICENSE BUILD_TYPE APP_ID ICON_SIZES
#   BUILD_DIR: a built tree; LICENSE: the program's terms; APP_ID: the
#   application id; ICON_SIZES: the desktop icons' sizes, separated by commas
# shellcheck source=../../scripts/lib/common.sh
source "$(dirname "$0")/../../scripts/lib/common.sh"

build=$(realpath "$1")
license=$2 config=$3 app_id=$4
IFS=',' read -r -a icon_sizes <<<"$5"

require dpkg-shlibdeps dpkg-dev
require file file
require lintian lintian
require desktop-file-validate desktop-file-utils
require appstreamcli appstream
require appstream-util appstream-util
appstreamcli compose --help >/dev/null 2>&1 ||
    { echo "no appstreamcli compose: install the Debian package appstream-compose" >&2; exit 1; }

declare scratch
new_scratch scratch
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# check_tree NAME ROOT: the checks on one installed tree under ROOT.
check_tree() {
    local name=$1 root=$2
    echo "== $name"
    local desktop=$root/usr/share/applications/$app_id.desktop
    local metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
    local f size icon
    for f in usr/games/tictactoe usr/share/man/man6/tictactoe.6.gz \
        usr/share/doc/tictactoe/copyright usr/share/doc/tictactoe/changelog.gz \
        "${desktop#"$root"/}" "${metainfo#"$root"/}"; do
        [ -f "$root/$f" ] || fail "$name: /$f is missing"
    done
    [ ! -e "$root/usr/bin" ] || fail "$name: /usr/bin holds $(ls "$root/usr/bin"); a game goes to /usr/games"
    for size in "${icon_sizes[@]}"; do
        icon=$root/usr/share/icons/hicolor/${size}x$size/apps/$app_id.png
        file -b "$icon" | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA" ||
            fail "$name: hicolor ${size}x$size icon: $(file -b "$icon" 2>&1)"
    done

    # The terms, from "All rights reserved." on, as words: LICENSE as it is,
    # the copyright file's licence paragraph without its indent and its
    # "." lines.
    local terms
    terms=$(sed -n '/^All rights reserved\.$/,$p' "$license" | tr -s ' \n' '\n')
    [ -n "$terms" ] || fail "$license: no terms found"
    [ "$(sed -n '/^License: [^ ]*$/,$ { /^ /p }' "$root/usr/share/doc/tictactoe/copyright" |
        sed 's/^ \.$//; s/^ //' | tr -s ' \n' '\n')" = "$terms" ] ||
        fail "$name: the copyright file's licence is not the text of LICENSE"

    desktop-file-validate "$desktop" || fail "$name: desktop-file-validate"
    appstreamcli validate --no-net --pedantic "$metainfo" || fail "$name: appstreamcli validate"
    appstream-util validate-relax --nonet "$metainfo" || fail "$name: appstream-util validate-relax"

    # A software centre shows only what compose keeps: the component, with
    # its icon cached at 64 and 128 pixels.
    local out=$scratch/compose-$name
    appstreamcli compose --no-net --print-report=full --no-color --result-root="$out" \
        --origin=tictactoe "$root" || fail "$name: appstreamcli compose"
    local catalog
    catalog=$(zcat "$out/usr/share/swcatalog/xml/tictactoe.xml.gz" 2>/dev/null || true)
    grep -q "<id>$app_id</id>" <<<"$catalog" || fail "$name: compose dropped $app_id from the catalog"
    for size in 64 128; do
        grep -q "<icon type=\"cached\" width=\"$size\" height=\"$size\">" <<<"$catalog" ||
            fail "$name: the catalog names no cached ${size}x$size icon"
        [ -f "$out/usr/share/swcatalog/icons/tictactoe/${size}x$size/$app_id.png" ] ||
            fail "$name: compose wrote no ${size}x$size icon"
    done
}

DESTDIR=$scratch/dest cmake --install "$build" --prefix /usr >"$scratch/install.log" ||
    { cat "$scratch/install.log"; exit 1; }
check_tree destdir "$scratch/dest"

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/deb" >"$scratch/cpack.log" ||
    { cat "$scratch/cpack.log"; exit 1; }
debs=("$scratch"/deb/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "expected one .deb from cpack"
    exit 1
fi
# Dependencies: the libraries found by dpkg-shlibdeps and the font; the
# Wayland platform plugin as a recommendation.
depends=$(dpkg-deb -f "${debs[0]}" Depends)
for want in libc6 libqt6widgets6 fonts-liberation2; do
    grep -Eq "(^|, )$want( |,|$)" <<<"$depends" || fail "Depends lacks $want: $depends"
done
grep -Eq "(^|, )qt6-wayland( |,|$)" <<<"$(dpkg-deb -f "${debs[0]}" Recommends)" || fail "Recommends lacks qt6-wayland"
mkdir "$scratch/deb-tree"
dpkg-deb -x "${debs[0]}" "$scratch/deb-tree"
check_tree deb "$scratch/deb-tree"

case $config in
Release | RelWithDebInfo | MinSizeRel)
    echo "== lintian --pedantic $(basename "${debs[0]}")"
    lintian --pedantic --info --fail-on error,warning "${debs[0]}" >"$scratch/lintian.log" 2>&1 && rc=0 || rc=$?
    # Lintian says once that it runs as root; that is about the machine.
    grep -vx 'running with root privileges is not recommended!' "$scratch/lintian.log" || true
    [ "$rc" -eq 0 ] || fail "lintian: errors or warnings (exit status $rc)"
    ;;
*) echo "== lintian: not run on a '${config:-no build type}' build" ;;
esac

[ "$failed" -eq 0 ] && echo "all package checks passed"
exit "$failed"
