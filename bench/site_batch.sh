#!/usr/bin/env bash
# Every ZIP code of the site table answered by one call of corvane-report --site - --csv: the
# number of sites and the seconds of the whole run (the table and the maps read once, then each
# site's three proposals and its row).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target corvane-report >/dev/null
table=assets/maps/sites.tsv
sites=$(tail -n +2 "$table" | wc -l)
start=$(date +%s%N)
tail -n +2 "$table" | cut -f1 | build/corvane-report --site - --csv >/dev/null
end=$(date +%s%N)
printf 'sites:   %d\n' "$sites"
awk -v ns="$((end - start))" 'BEGIN { printf "seconds: %.2f\n", ns / 1e9 }'
