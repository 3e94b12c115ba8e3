#!/usr/bin/env bash
# Builds the Windows program with MinGW-w64 (installing what is missing),
# Release with warnings as errors, and makes its two downloads in the
# build's dist/ folder: the installer (tictactoe-<version>-win64-setup.exe)
# and the program alone (tictactoe-<version>-win64-portable.exe). Prints
# each one's path and size in bytes. The build folder is build-windows/,
# or TTT_WINDOWS_BUILD_DIR.
# shellcheck source=lib/build.sh
source "$(dirname "$0")/lib/build.sh"
"$ttt_root/scripts/deps.sh" windows
dir=$(realpath -m "${TTT_WINDOWS_BUILD_DIR:-$ttt_root/build-windows}")
build_tree "$dir" "all ttt_windows_dist" \
    -DCMAKE_TOOLCHAIN_FILE="$ttt_root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DTTT_WARNINGS_AS_ERRORS=ON >/dev/null

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$dir/CMakeCache.txt")
for kind in setup portable; do
    file=$dir/dist/tictactoe-$version-win64-$kind.exe
    [ -s "$file" ] || { echo "windows.sh: the build made no $file" >&2; exit 1; }
    printf '%s\t%s bytes\n' "$file" "$(stat -c %s "$file")"
done
