#!/usr/bin/env bash
# Reads the Windows program as it is downloaded (the portable .exe, the
# one the installer installs) with MinGW's binutils, and fails unless it
# imports only DLLs that come with Windows, carries the PE hardening flags
# and the stack canaries and fortified calls, and holds its resources: the
# icon group 1 at every size, the manifest (per-monitor dpi, no elevation,
# Windows 7 to 11, not Common Controls 6) and the version record with its
# publisher. Also the licence as the installer's licence page shows it:
# the licence's words, each paragraph on one line, for the page wraps it
# to its own width.
# usage: exe_test.sh WINDOWS_BUILD VERSION RELEASE_DATE PUBLISHER ICON_SIZE...
# shellcheck source=../../scripts/lib/common.sh
source "$(dirname "$0")/../../scripts/lib/common.sh"

build=$1 version=$2 date=$3 publisher=$4
shift 4
sizes=("$@")
require x86_64-w64-mingw32-objdump binutils-mingw-w64-x86-64
require x86_64-w64-mingw32-windres binutils-mingw-w64-x86-64
require x86_64-w64-mingw32-nm binutils-mingw-w64-x86-64
exe=$build/dist/tictactoe-$version-win64-portable.exe
[ -s "$exe" ] || { echo "$(basename "$0"): no $exe: build it with scripts/windows.sh" >&2; exit 1; }

headers=$(x86_64-w64-mingw32-objdump -p "$exe")
# The DLLs that every Windows since 7 has in its system folder and that a
# Win32 program of this kind may use.
system='^(kernel32|user32|gdi32|msimg32|advapi32|msvcrt|shell32|comctl32|comdlg32|ole32|oleaut32|uxtheme|dwmapi|shcore|imm32|winmm|version|ntdll|oleacc|uiautomationcore)\.dll$'
imports=$(sed -n 's/^\s*DLL Name: //p' <<<"$headers")
echo "imports: $(tr '\n' ' ' <<<"$imports")"
check "imports some DLL at all" test -n "$imports"
check "imports only system DLLs" test -z "$(grep -Eiv "$system" <<<"$imports")"
for flag in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT; do
    check "PE flag $flag" grep -Eq "^\s+$flag\$" <<<"$headers"
done
check "relocation table kept (for DYNAMIC_BASE)" grep -q '\.reloc' <<<"$(x86_64-w64-mingw32-objdump -h "$exe")"
# The program ships without symbols; its compiled objects show what the
# compiler put in, and the import check above that libssp was linked in.
objects=$build/win32/CMakeFiles/tictactoe.dir
symbols=$(find "$objects" -name '*.obj' -exec x86_64-w64-mingw32-nm {} + 2>/dev/null)
check "stack protector (calls __stack_chk_fail)" grep -Eq ' U __stack_chk_fail$' <<<"$symbols"
# Whether a call stays fortified depends on what the compiler can prove
# (Debian 13's MinGW leaves none in this program), so the flags are read,
# and shown to fortify a copy of unknown length into a buffer of known size.
flags=$(sed -n 's/^CXX_FLAGS = //p' "$objects/flags.make")
check "compiled with _FORTIFY_SOURCE" grep -Eq -- '-D_FORTIFY_SOURCE=[23]( |$)' <<<"$flags"
new_scratch scratch
# shellcheck disable=SC2086  # the flags are meant to split
printf '#include <cstring>\nchar buffer[8];\nvoid copy(const char *s, std::size_t n) { std::memcpy(buffer, s, n); }\n' |
    x86_64-w64-mingw32-g++-posix $flags -x c++ -c - -o "$scratch/copy.obj" 2>/dev/null
check "those flags fortify a copy (__memcpy_chk)" grep -q ' U __memcpy_chk$' \
    <<<"$(x86_64-w64-mingw32-nm "$scratch/copy.obj" 2>/dev/null)"

resources=$(x86_64-w64-mingw32-windres -i "$exe" -O rc)
group=$(sed -n '/^1 14 \/\* RT_GROUP_ICON \*\//,/^END/p' <<<"$resources")
check "icon group 1 with ${#sizes[@]} sizes" grep -q "Has ${#sizes[@]} elements" <<<"$group"
# An entry: width and height (256 as 0), 16 colours with 4 bits per pixel,
# or none (256 colours, 8 bits; or 32 bits); the icon file's own test reads
# the pixels.
for n in "${sizes[@]}"; do
    side=$(printf '\\\\%03o' $((n % 256)))
    check "icon ${n}x$n" grep -Eq "\"$side$side\\\\(020\\\\000\", 1, 4|000\\\\000\", 1, (8|32))," <<<"$group"
done
manifest=$(sed -n '/^1 24 \/\* RT_MANIFEST \*\//,/^END/p' <<<"$resources" | sed 's/""/"/g')
check "manifest: per-monitor dpi awareness" grep -Fq '>PerMonitorV2, PerMonitor</dpiAwareness>' <<<"$manifest"
check "manifest: dpiAware true/pm" grep -Fq '>true/pm</dpiAware>' <<<"$manifest"
check "manifest: runs as the invoker" grep -Fq 'level="asInvoker"' <<<"$manifest"
for os in 35138b9a-5d96-4fbd-8e2d-a2440225f93a 4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38 \
    1f676c76-80e1-4239-95bb-83d0f6d0da78 8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a; do
    check "manifest: supported OS $os" grep -Fq "<supportedOS Id=\"{$os}\"/>" <<<"$manifest"
done
check "manifest: classic controls (no Common Controls 6)" test -z "$(grep -i 'Common-Controls' <<<"$manifest")"
version_record=$(sed -n '/^1 VERSIONINFO/,/^END/p' <<<"$resources")
check "version: product name" grep -Fq 'VALUE "ProductName", "Tic tac toe"' <<<"$version_record"
check "version: $version" grep -Fq "VALUE \"ProductVersion\", \"$version\"" <<<"$version_record"
check "version: file version ${version//./, }" grep -Eq "FILEVERSION ${version//./, }(, 0)?\$" <<<"$version_record"
check "version: released $date" grep -Fq "Released $date" <<<"$version_record"
check "version: company name $publisher" grep -Fq "VALUE \"CompanyName\", \"$publisher\"" <<<"$version_record"

page=$build/licence-page.txt
licence=$(dirname "$0")/../../LICENSE
check "licence page: the licence's words" test "$(tr -s ' \n' ' ' <"$page")" = "$(tr -s ' \n' ' ' <"$licence")"
check "licence page: a paragraph on one line" \
    grep -qx 'This program is freeware: you may copy it and give it away, but you may not sell it.' "$page"
check "licence page: the disclaimer on one line" grep -Eqx 'This program is provided .* borne by the user\.' "$page"
check "licence page: the titles on lines of their own" grep -qx 'DISCLAIMER' "$page"

exit "$check_failed"
