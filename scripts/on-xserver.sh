#!/usr/bin/env bash
# Runs a command on a private X server with its own session bus (see
# scripts/lib/xserver.sh), and stops both, and whatever the command left
# running there, when it ends. Exits with the command's status.
# usage: scripts/on-xserver.sh COMMAND [ARG...]
# shellcheck source=lib/xserver.sh
source "$(dirname "$0")/lib/xserver.sh"
[ $# -ge 1 ] || { echo "usage: scripts/on-xserver.sh COMMAND [ARG...]" >&2; exit 2; }
start_xserver
"$@"
