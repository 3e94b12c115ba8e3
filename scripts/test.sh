#!/usr/bin/env bash
# Builds everything (installing what is missing) and runs every test,
# headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build x11 wayland package
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DTTT_WARNINGS_AS_ERRORS=ON
cmake --build build --parallel "$(nproc)"
scripts/ctest-no-surprise-skips.sh build --parallel "$(nproc)"

# The Debian package of the tree just tested: install, start, validate, remove.
scripts/check-package.sh build

# Every test again under AddressSanitizer and UndefinedBehaviorSanitizer.
scripts/sanitize.sh
