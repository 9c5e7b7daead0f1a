#!/usr/bin/env bash
# Start-up of the program against a bare Qt main window, offscreen, side by side:
# wall time to the first paint and peak memory, medians of RUNS runs each (default 15).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-15}
cmake --build build --target startup_program startup_bare >/dev/null
export QT_QPA_PLATFORM=offscreen
declare -A times mems
for i in $(seq "$runs"); do
  for prog in startup_bare startup_program; do
    start=$(date +%s%N)
    kb=$(build/bench/$prog 2>/dev/null | tail -1)
    end=$(date +%s%N)
    times[$prog]+="$(( (end - start) / 1000 )) "
    mems[$prog]+="$kb "
  done
done
median() { tr ' ' '\n' | grep . | sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
tb=$(echo "${times[startup_bare]}" | median); tp=$(echo "${times[startup_program]}" | median)
mb=$(echo "${mems[startup_bare]}" | median); mp=$(echo "${mems[startup_program]}" | median)
printf 'runs each: %d\n' "$runs"
awk -v tb="$tb" -v tp="$tp" -v mb="$mb" -v mp="$mp" 'BEGIN {
  printf "bare window : %8.1f ms  %8d kB\n", tb / 1000, mb
  printf "program     : %8.1f ms  %8d kB\n", tp / 1000, mp
  printf "ratio       : %8.2f     %8.2f\n", tp / tb, mp / mb
}'
