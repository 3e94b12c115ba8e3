#!/usr/bin/env bash
# The long form of the stress test: random input as a user's on a private X
# server, 100,000 events unless told otherwise, the program started again
# after each exit. Builds the program first (in $TTT_BUILD_DIR, default
# build). Failures are counted, not fatal; the figures are printed every
# 5,000 events and at the end. The first program is kept from ending for
# 30,000 events, to watch one long-lived process's memory.
# usage: scripts/stress.sh [EVENTS]     (TTT_STRESS_SEED=N replays a run)
# shellcheck source=lib/build.sh
source "$(dirname "$0")/lib/build.sh"
build_program x11
TTT_STRESS_EVENTS=${1:-100000} TTT_STRESS_KEEP_GOING=1 TTT_STRESS_PROGRESS=5000 \
    TTT_STRESS_HOLD=${TTT_STRESS_HOLD:-30000} \
    "$ttt_root/scripts/on-xserver.sh" "$ttt_root/tests/stress/stress.py" \
    "$ttt_build/app/tictactoe" "$ttt_root/design/xpm" "$ttt_build/layout.tsv" "$ttt_build/outcomes.tsv"
