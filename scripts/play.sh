#!/usr/bin/env bash
# Builds the game (installing what is missing) and starts it.
# shellcheck source=lib/build.sh
source "$(dirname "$0")/lib/build.sh"
build_program build
exec "$ttt_build/app/tictactoe"
