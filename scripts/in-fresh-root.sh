#!/usr/bin/env bash
# Runs one command of the README, as root, in a fresh Debian root made with
# debootstrap, on a clean clone of this repository's committed HEAD (not the
# work tree): what a new user on a fresh machine of that release would see.
# The root gets /proc, /sys, /dev, /dev/pts, /dev/shm and /run, and a
# policy-rc.d that forbids starting services. Everything happens in a mount
# namespace of its own, so no mount outlives the run; the root is removed
# on every exit, failure and Ctrl-C included.
#
# usage: scripts/in-fresh-root.sh RELEASE COMMAND [ARG...]
#   scripts/in-fresh-root.sh trixie scripts/test.sh
#   scripts/in-fresh-root.sh bookworm scripts/play.sh
# Environment:
#   TTT_ROOTS          where the roots are made (default /var/tmp/ttt-roots);
#                      keep it outside any repository
#   TTT_MIRROR         the Debian mirror (default: this machine's first
#                      non-security source, else deb.debian.org)
#   TTT_BASE_CACHE     a folder for debootstrap's package tarball, made on
#                      the first run and reused after; unset, every run
#                      downloads afresh
#   TTT_KEEP_ROOT=1    leave the root in place after the run (to look at
#                      it); mounts end with the run all the same
# Needs root, debootstrap, git and unshare (util-linux).
set -euo pipefail
self=$(realpath "$0")

# Ends every process whose root is the folder $1, by its id, and waits
# (a few seconds at most) until none is left.
# shellcheck disable=SC2317  # called through traps
stop_root_processes() {
    local f p left
    for _ in 1 2 3 4 5; do
        left=''
        for f in /proc/[0-9]*/root; do
            [ "$f" -ef "$1" ] || continue
            p=${f#/proc/}
            p=${p%/root}
            left="$left $p"
            kill "$p" 2>/dev/null || true
        done
        # (A bare return in a trap would give the script's exit status.)
        [ -n "$left" ] || return 0
        sleep 1
    done
    return 0
}

# Second stage, inside the private mount namespace: make the root, mount,
# run, unmount.
if [ "${1:-}" = --inside ]; then
    shift
    release=$1 root=$2 repo=$3 commit=$4 mirror=$5
    shift 5
    mounts=()
    # shellcheck disable=SC2317  # called through the EXIT trap
    unmount() {
        local i
        for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount -l "${mounts[i]}" 2>/dev/null || true; done
    }
    trap unmount EXIT
    trap 'exit 130' INT TERM
    mnt() { # mnt TARGET mount-arguments...
        local target=$root$1
        shift
        mkdir -p "$target"
        mount "$@" "$target"
        mounts+=("$target")
    }

    started=$SECONDS
    base=(--variant=minbase "$release" "$root" "$mirror")
    if [ -n "${TTT_BASE_CACHE:-}" ]; then
        tarball=$(realpath -m "$TTT_BASE_CACHE/$release-minbase.tgz")
        if [ ! -s "$tarball" ]; then
            mkdir -p "$TTT_BASE_CACHE"
            echo "== downloading the $release base into $tarball"
            debootstrap --make-tarball="$tarball.part" "${base[@]}" >"$root.debootstrap.log" 2>&1 ||
                { tail -20 "$root.debootstrap.log"; exit 1; }
            mv "$tarball.part" "$tarball"
        fi
        base=(--unpack-tarball="$tarball" "${base[@]}")
    fi
    echo "== debootstrap $release from $mirror"
    debootstrap "${base[@]}" >"$root.debootstrap.log" 2>&1 ||
        { tail -20 "$root.debootstrap.log"; exit 1; }
    rm -f "$root.debootstrap.log"
    echo "== $release root made in $((SECONDS - started)) s"

    # No service starts inside the root.
    printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
    chmod 755 "$root/usr/sbin/policy-rc.d"
    cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true

    git clone -q --no-checkout "$repo" "$root/root/tictactoe"
    git -C "$root/root/tictactoe" checkout -q --detach "$commit"
    echo "== clone of $commit in /root/tictactoe"

    # The root a mount point of its own, as / is on a real machine: tools
    # that make a mount namespace (unshare) need it to change propagation.
    mount --bind "$root" "$root"
    mounts+=("$root")
    mnt /proc -t proc proc
    mnt /sys -t sysfs sysfs
    mnt /dev --bind /dev
    mnt /dev/pts -t devpts devpts -o newinstance,ptmxmode=0666,mode=620
    mnt /dev/shm -t tmpfs tmpfs -o mode=1777
    mnt /run -t tmpfs tmpfs -o mode=755

    echo "== running: $*"
    started=$SECONDS
    # In the background, so that an interrupt ends the command at once
    # (apt-get and dpkg would otherwise finish their work first).
    chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        /bin/bash -c 'cd /root/tictactoe && exec "$@"' command "$@" &
    trap 'echo "== interrupted"; stop_root_processes "$root"; exit 130' INT TERM
    set +e
    wait $!
    status=$?
    set -e
    echo "== '$*' on $release ended with status $status after $((SECONDS - started)) s"
    exit "$status"
fi

[ $# -ge 2 ] || { sed -n '/^# usage/,/^# Needs/p' "$self" | sed 's/^# \{0,1\}//' >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || exec sudo -E "$self" "$@"
release=$1
shift
for tool in debootstrap git unshare chroot; do
    command -v "$tool" >/dev/null || { echo "in-fresh-root: $tool is missing (apt-get install debootstrap git util-linux)" >&2; exit 1; }
done

repo=$(git -C "$(dirname "$self")" rev-parse --show-toplevel)
commit=$(git -C "$repo" rev-parse HEAD)
[ -z "$(git -C "$repo" status --porcelain --untracked-files=no)" ] ||
    echo "in-fresh-root: the work tree has uncommitted changes; the root gets $commit without them" >&2

mirror=${TTT_MIRROR:-}
if [ -z "$mirror" ]; then
    # The first deb822 source that is not the security archive, else the
    # first one-line source, else Debian's redirector.
    mirror=$(awk '/^URIs:/ { u = $2 } /^Suites:/ && u != "" && $0 !~ /-security/ { print u; exit }' \
        /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
    [ -n "$mirror" ] || mirror=$(awk '$1 == "deb" && $0 !~ /security/ { print ($2 ~ /^\[/ ? $3 : $2); exit }' \
        /etc/apt/sources.list 2>/dev/null || true)
    [ -n "$mirror" ] || mirror=http://deb.debian.org/debian
fi

roots=$(realpath -m "${TTT_ROOTS:-/var/tmp/ttt-roots}")
case $roots/ in "$repo"/*) echo "in-fresh-root: TTT_ROOTS must lie outside the repository" >&2; exit 2 ;; esac
mkdir -p "$roots"
root=$(mktemp -d "$roots/$release.XXXXXX")
chmod 755 "$root" # a root file system as Debian makes it, open to its service users

# shellcheck disable=SC2317  # called through the EXIT trap
cleanup() {
    # Whatever still runs inside the root (a daemon some step started).
    stop_root_processes "$root"
    if [ "${TTT_KEEP_ROOT:-}" = 1 ]; then
        echo "== root kept in $root"
    else
        # Outside the namespace the mount points are plain folders, and the
        # removal stays on the root's own file system whatever happens.
        rm -rf --one-file-system "$root" "$root.debootstrap.log"
    fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

started=$SECONDS
set +e
unshare --mount --propagation private -- "$self" --inside "$release" "$root" "$repo" "$commit" "$mirror" "$@"
status=$?
set -e
echo "== in-fresh-root $release: status $status, $((SECONDS - started)) s in all"
exit "$status"
