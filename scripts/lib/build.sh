# shellcheck shell=bash
# The one way the scripts build the tree.
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# build_tree DIR TARGETS [CMAKE_OPTION...]: configures DIR with the options
# (a folder that has never been configured and gets none is a Release
# build), then builds TARGETS there (names split by spaces), or everything
# for "all".
build_tree() {
    local dir=$1 target=$2
    shift 2
    if [ $# -gt 0 ] || [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S "$ttt_root" -B "$dir" "${@:--DCMAKE_BUILD_TYPE=Release}" >/dev/null
    fi
    if [ "$target" = all ]; then
        cmake --build "$dir" --parallel "$(nproc)"
    else
        # shellcheck disable=SC2086  # the list is meant to split
        cmake --build "$dir" --parallel "$(nproc)" --target $target
    fi
}

# build_program [GROUP...]: builds the program, the layout table and the
# game's verdicts (outcomes.tsv) in
# $TTT_BUILD_DIR (default build), installing first what the build and the
# named groups of scripts/deps.sh need; ttt_build becomes that folder's
# full path.
build_program() {
    "$ttt_root/scripts/deps.sh" build "$@"
    ttt_build=$(realpath -m "${TTT_BUILD_DIR:-$ttt_root/build}")
    build_tree "$ttt_build" "tictactoe ttt_layout ttt_outcomes" >/dev/null
}
