#!/usr/bin/env bash
# Fails, naming the files, where the C++ of the tree differs from
# .clang-format. Tables laid out by hand sit in "clang-format off" blocks.
# The formatter is Debian 12's clang-format 14, as in CI; another version may
# wrap some lines differently.
# The files are found on disk rather than asked of git, which a fresh
# machine may lack; hidden folders and build folders (build*, _build*, or
# any folder holding a CMakeCache.txt) are left out. Finding no file at
# all fails: clang-format given no file reads standard input and passes.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh format
mapfile -t files < <(
    find . -mindepth 1 -type d \( -name '.*' -o -path './build*' -o -path './_build*' \
        -o -exec test -e '{}/CMakeCache.txt' ';' \) -prune \
        -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort
)
if [ ${#files[@]} -eq 0 ]; then
    echo "check-format: no C++ files found under $PWD" >&2
    exit 1
fi
clang-format --dry-run -Werror "${files[@]}"
echo "check-format: ${#files[@]} files follow .clang-format"
