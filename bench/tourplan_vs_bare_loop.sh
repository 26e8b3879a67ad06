#!/usr/bin/env bash
# TOURPLAN0 at its limits as a whole process: report-dump on the closed tour of 11 stations
# (Form7) and the open route of 12 (Form8), 3,628,800 routes each, with a tolerance that fills
# the list of similar routes (1000 listed, more counted), against tourplan_bare_loop, a bare
# std::next_permutation loop over the same routes built here with g++ -O2. Start-up, reading
# the slot file and printing the report all count.
#
# usage: bench/tourplan_vs_bare_loop.sh [BUILD_DIR [RUNS]]
#   BUILD_DIR holds tools/report-dump and tools/make-slot-file (default: build); RUNS is the
#   number of timed runs of each program (default 11), taken in turn, after one warm-up each.
# Prints, per case, the median wall milliseconds of each program, the median of the
# run-by-run ratios report-dump / bare loop (the goal: at most 2.5) and each program's peak
# resident MB (one more run each, under /usr/bin/time).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
runs=${2:-11}
dump=$build/tools/report-dump
make_slot=$build/tools/make-slot-file
for tool in "$dump" "$make_slot" /usr/bin/time; do
  [[ -x $tool ]] || { echo "missing $tool" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

g++ -O2 -std=c++20 -o "$work/bare" "$top/bench/tourplan_bare_loop.cpp"

# The slot description of an N-station table with unequal directions (distances 10..99 from
# a fixed formula) and the given tolerance; the grid cell (r, c) is box 30(r-1)+c, five boxes
# a record.
describe() {
  awk -v n="$1" -v tol="$2" 'BEGIN {
    print n "|1|limit|" tol "|"
    for (k = 1; k <= 690; ++k) {
      r = int((k - 1) / 30) + 1; c = (k - 1) % 30 + 1; v = ""
      if (r <= n && c <= n && r != c) v = (31 * r * r + 17 * c + 7 * r * c) % 90 + 10
      line = line v
      if (k % 5 == 0) { print line; line = "" } else line = line "|"
    }
  }'
}

# Wall microseconds of one run of the command, its output thrown away (bash's own clock: no
# extra process around the run).
wall_us() {
  local start=$EPOCHREALTIME
  "$@" >/dev/null
  local end=$EPOCHREALTIME
  echo $((${end/./} - ${start/./}))
}

# Peak resident megabytes of one run of the command.
peak_mb() {
  /usr/bin/time -f '%M' -o "$work/peak" "$@" >/dev/null
  awk 'END { print $1 / 1024 }' "$work/peak"
}

median() {
  sort -g | awk '{ v[NR] = $1 }
    END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

printf '%-10s %10s %10s %8s %10s %10s\n' case dump_ms bare_ms ratio dump_MB bare_MB
for case in "closed 11 Form7" "open 12 Form8"; do
  read -r kind n screen <<<"$case"
  describe "$n" 120 >"$work/$kind.txt"
  "$make_slot" "$work/$kind.txt" "$work/$kind.dat"
  dump_cmd=("$dump" TOURPLAN0 "$screen" "$work/$kind.dat")
  bare_cmd=("$work/bare" "$kind" "$work/$kind.txt")
  # The same problem: the report's best route costs what the bare loop finds, and the list
  # of similar routes is full.
  report=$("${dump_cmd[@]}")
  best=$(grep -m1 '最短路线' <<<"$report" | grep -o '[0-9-]*[[:space:]]*$' | tr -d '[:space:]')
  least=$("${bare_cmd[@]}")
  [[ $best == "$least" ]] || { echo "$kind: report's best $best, bare loop's $least" >&2; exit 1; }
  grep -q '条相似路线未列出' <<<"$report" || { echo "$kind: the similar list is not full" >&2; exit 1; }
  wall_us "${dump_cmd[@]}" >/dev/null
  wall_us "${bare_cmd[@]}" >/dev/null
  : >"$work/times"
  for ((i = 0; i < runs; ++i)); do
    echo "$(wall_us "${dump_cmd[@]}") $(wall_us "${bare_cmd[@]}")" >>"$work/times"
  done
  dump_ms=$(awk '{ print $1 / 1000 }' "$work/times" | median)
  bare_ms=$(awk '{ print $2 / 1000 }' "$work/times" | median)
  ratio=$(awk '{ print $1 / $2 }' "$work/times" | median)
  printf '%-10s %10.1f %10.1f %8.2f %10.1f %10.1f\n' "$kind-$n" "$dump_ms" "$bare_ms" "$ratio" \
    "$(peak_mb "${dump_cmd[@]}")" "$(peak_mb "${bare_cmd[@]}")"
done
