#!/usr/bin/env bash
# Start-up of the program against a bare Qt main window, offscreen, side by side: wall time to
# the end of the first paint, wall time of the whole run (to the first paint and out again) and
# peak memory, medians of RUNS interleaved runs each (default 15).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-15}
cmake --build build --target startup_program startup_bare >/dev/null
export QT_QPA_PLATFORM=offscreen
declare -A paints wholes mems
for i in $(seq "$runs"); do
  for prog in startup_bare startup_program; do
    start=$(date +%s%N)
    read -r painted kb < <(build/bench/$prog 2>/dev/null | tail -1)
    end=$(date +%s%N)
    paints[$prog]+="$(( (painted - start) / 1000 )) "
    wholes[$prog]+="$(( (end - start) / 1000 )) "
    mems[$prog]+="$kb "
  done
done
median() { tr ' ' '\n' | grep . | sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
pb=$(echo "${paints[startup_bare]}" | median); pp=$(echo "${paints[startup_program]}" | median)
tb=$(echo "${wholes[startup_bare]}" | median); tp=$(echo "${wholes[startup_program]}" | median)
mb=$(echo "${mems[startup_bare]}" | median); mp=$(echo "${mems[startup_program]}" | median)
printf 'runs each: %d\n' "$runs"
awk -v pb="$pb" -v pp="$pp" -v tb="$tb" -v tp="$tp" -v mb="$mb" -v mp="$mp" 'BEGIN {
  printf "              first paint   whole run   peak memory\n"
  printf "bare window : %8.1f ms  %8.1f ms  %8d kB\n", pb / 1000, tb / 1000, mb
  printf "program     : %8.1f ms  %8.1f ms  %8d kB\n", pp / 1000, tp / 1000, mp
  printf "ratio       : %8.2f     %8.2f     %8.2f\n", pp / pb, tp / tb, mp / mb
}'
