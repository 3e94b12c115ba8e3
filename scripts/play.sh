#!/usr/bin/env bash
# Builds the game (installing what is missing) and starts it.
source "$(dirname "$0")/lib/build.sh"
build_program
exec "$ttt_build/app/tictactoe"
