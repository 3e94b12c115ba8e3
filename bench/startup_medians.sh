# shellcheck shell=bash
# The start-up benchmarks' arithmetic on the shared start-up tool's CSV
# file, whose path the caller keeps in $csv.

# median LABEL COLUMN: the median of COLUMN over LABEL's runs that mapped a
# window, as the tool's table has them; "nan" when there are none.
median() {
    awk -F, -v label="$1" -v col="$2" '
        NR == 1 { for (i = 1; i <= NF; i++) if ($i == col) c = i; next }
        $1 == label && $2 >= 0 && $3 >= 0 && $c >= 0 { print $c }' "$csv" |
        sort -g | awk '{ v[NR] = $1 } END {
            if (NR == 0) { print "nan"; exit }
            print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# ratio A B: A / B to two places, "n/a" when B is not positive.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'; }
