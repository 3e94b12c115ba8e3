# shellcheck shell=bash
# Sourced by the Wayland tests: `need TOOL PACKAGE` ends the test as failed,
# naming the Debian package to install, when TOOL is not on the PATH. A
# missing tool is the machine's fault, never a reason to skip.
need() {
    command -v "$1" >/dev/null && return
    echo "FAILED: $1 is missing: install the Debian package $2 (scripts/deps.sh wayland x11 installs it)"
    exit 1
}
