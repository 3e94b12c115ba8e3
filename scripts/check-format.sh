#!/usr/bin/env bash
# Fails, naming the files, where the C++ of the tree differs from
# .clang-format. Tables laid out by hand sit in "clang-format off" blocks.
# The formatter is Debian 12's clang-format 14, as in CI; another version may
# wrap some lines differently.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh format
mapfile -t files < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run -Werror "${files[@]}"
echo "check-format: ${#files[@]} files follow .clang-format"
