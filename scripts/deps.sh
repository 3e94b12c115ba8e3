#!/usr/bin/env bash
# Installs, with apt-get, whatever of the given groups' Debian packages is
# missing. Groups: build (compiler, CMake, Qt 6 with the platform headers
# that one test and the window frame need, the font, the X11 and Wayland
# client libraries through which the window frame speaks to the window
# manager), x11 (Xvfb, a window manager and the tools that drive the real
# window, the accessibility registry and its Python bindings, which stand
# in for a screen reader), wayland (four compositors, weston, GNOME's
# mutter, sway and KDE's KWin with its title bars and the session bus tools
# that script it, Qt's Wayland platform plugin with its title bars,
# wayland-info), package (the
# .deb and installed-file checks: validators, AppStream compose, lintian),
# shot (the screenshot script), format (the C++ formatter), windows (the
# Windows cross build: MinGW-w64's compiler and binutils, NSIS for the
# installer, and the host compiler for the build's own tools), wine (Wine
# with its 64-bit loader and its own fonts, and the tools through which the
# Wine tests drive and photograph the Windows program on a private X server),
# web (the web page: Debian's emscripten, the host compiler for the
# build's own tools, and the font with the tools that cut it down to the
# page's characters as WOFF2), browser (the web page's tests: headless Chromium, its
# WebDriver and Selenium's Python bindings; Firefox ESR, driven through its
# own WebDriver BiDi by a client on Python's websockets).
# Runs apt-get as root, or through sudo.
# shellcheck source=lib/common.sh
source "$(dirname "$0")/lib/common.sh"

declare -A groups=(
    [build]="g++ make cmake pkg-config qt6-base-dev qt6-base-private-dev libgl-dev libxcb1-dev libwayland-dev fonts-liberation2"
    [x11]="xvfb xauth xdotool x11-utils dbus dbus-x11 imagemagick procps python3-xlib libx11-dev libxdamage-dev libxfixes-dev libxres-dev openbox at-spi2-core python3-gi gir1.2-atspi-2.0"
    [wayland]="weston mutter sway kwin-wayland kwin-style-breeze dbus qt6-wayland wayland-utils"
    [package]="dpkg-dev file desktop-file-utils appstream appstream-compose appstream-util lintian binutils"
    [shot]="xvfb xdotool dbus imagemagick"
    [format]="clang-format"
    [windows]="g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 nsis g++ make cmake"
    [wine]="wine wine64 fonts-wine xvfb xdotool imagemagick"
    [web]="emscripten g++ make cmake zlib1g-dev fonts-liberation2 python3-fonttools python3-brotli"
    [browser]="chromium chromium-driver python3-selenium firefox-esr python3-websockets"
)

wanted=()
for g in "${@:-build}"; do
    [ -n "${groups[$g]:-}" ] || { echo "deps.sh: unknown group $g" >&2; exit 2; }
    # shellcheck disable=SC2206  # the list is meant to split
    wanted+=(${groups[$g]})
done

missing=()
for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# Another install (a desktop's automatic updates, a second build) holds
# the package system's lock for a while: wait for it rather than fail.
wait_lock=(-o DPkg::Lock::Timeout=600)
"${sudo[@]}" apt-get "${wait_lock[@]}" update -qq
"${sudo[@]}" apt-get "${wait_lock[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
