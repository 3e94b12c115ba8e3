#!/usr/bin/env bash
# Builds everything with AddressSanitizer (leak checks included) and
# UndefinedBehaviorSanitizer in build-sanitize and runs every test there;
# the first report, a leak at exit included, fails the test that caused it.
# shellcheck source=lib/build.sh
source "$(dirname "$0")/lib/build.sh"
"$ttt_root/scripts/deps.sh" build x11 wayland package

build=$ttt_root/build-sanitize
sanitize="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"
build_tree "$build" all -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="$sanitize" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"

# Not strict_string_checks: the X keyboard library hands strndup() a
# counted buffer without a final NUL, which is valid and would be reported.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:disable_coredump=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# The tests of the Windows program and its downloads (wine_*, windows_*)
# and of the web page (web_*) are left out: the program and the page's
# WebAssembly are cross-built and no sanitizer here instruments them, and
# scripts/test.sh runs them.
"$ttt_root/scripts/ctest-no-surprise-skips.sh" "$build" --parallel "$(nproc)" --exclude-regex '^(wine|windows|web)_'
