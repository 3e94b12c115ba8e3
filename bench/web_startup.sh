#!/usr/bin/env bash
# Web page start-up benchmark: the first contentful paint of the game's
# page against a minimal static page of the same bytes (a box of the
# window's outer size, no script) and against its own copy without its
# script (the same window, no WebAssembly), loads interleaved, each in a
# fresh headless Chromium profile (bench/web_startup.py), and when the
# board takes its first click. Prints the medians, the game's paint over
# each other page's, the spread, the load average before and after, and
# the page folder's size.
# usage: bench/web_startup.sh [RUNS]
#   RUNS: loads per page, default 20, at least 20
# shellcheck source=../scripts/lib/common.sh
source "$(dirname "$0")/../scripts/lib/common.sh"
cd "$ttt_root" || exit 1
runs=${1:-20}
[ "$runs" -ge 20 ] || { echo "web_startup.sh: at least 20 loads per page" >&2; exit 2; }

scripts/deps.sh web browser
require gzip gzip
page=$(scripts/web.sh | cut -f1)

declare scratch
new_scratch scratch
csv=$scratch/loads.csv
before=$(cut -d' ' -f1-3 /proc/loadavg)
/usr/bin/python3 bench/web_startup.py "$page" "$runs" "$csv"
after=$(cut -d' ' -f1-3 /proc/loadavg)

# shellcheck source=startup_medians.sh
source "$ttt_root/bench/startup_medians.sh"

# spread LABEL COLUMN: minimum, quartiles and maximum of COLUMN over
# LABEL's loads.
spread() {
    awk -F, -v label="$1" -v col="$2" '
        NR == 1 { for (i = 1; i <= NF; i++) if ($i == col) c = i; next }
        $1 == label { print $c }' "$csv" |
        sort -g | awk '{ v[NR] = $1 } END {
            printf "min %s  q1 %s  q3 %s  max %s", v[1], v[int((NR + 3) / 4)], v[int((3 * NR + 3) / 4)], v[NR] }'
}

echo
printf '%-8s %8s %8s %10s   %s\n' page "FCP ms" "load ms" "ready ms" "FCP spread"
for label in game minimal static; do
    ready=-
    [ "$label" != game ] || ready=$(median game ready_ms)
    printf '%-8s %8s %8s %10s   %s\n' "$label" "$(median "$label" fcp_ms)" "$(median "$label" load_ms)" \
        "$ready" "$(spread "$label" fcp_ms)"
done
echo "game ready spread: $(spread game ready_ms)"
echo
echo "game / minimal, first contentful paint (medians): $(ratio "$(median game fcp_ms)" "$(median minimal fcp_ms)")"
echo "game / static, first contentful paint (medians): $(ratio "$(median game fcp_ms)" "$(median static fcp_ms)")"
echo "load average: before $before, after $after ($(nproc) cores)"
bytes=$(du -cb "$page"/* | tail -1 | cut -f1)
packed=0
for file in "$page"/*; do
    packed=$((packed + $(gzip -9 -c "$file" | wc -c)))
done
echo "page folder: $bytes bytes, $packed bytes with each file gzip -9"
