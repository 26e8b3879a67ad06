#!/usr/bin/env bash
# The two longest reports as whole processes (start-up, reading the slot file, solving,
# writing the report and its text all count):
#  (a) LOTSIZE's longest report (95 periods, capacity 999, all 999 units due in the last
#      period: 95,300 lines): report-dump LOTSIZE Form4 against the solve alone
#      (report_bench's LotSizeSolve, in process). The goal: under 3 x the solve.
#  (b) LINPROG0's 过程显示 (Form12) on its largest programme, 28 variables and 22 constraints
#      (every pivot's tableau shown): report-dump LINPROG0 Form12 against glpsol (Debian's
#      glpk-utils) solving the same programme from an LP file, and against the solve alone
#      (linprog_bench's SolveLargest/Form12_display). The goal: at most 2 x glpsol.
# The programmes are bench_inputs.h's LongestLotSize and LargestProgramme. Each command runs
# RUNS times after one warm-up; report-dump and glpsol run in turn. Printed are the median
# wall milliseconds, the median of the run-by-run ratios report-dump / glpsol, and the ratios
# of the report-dump medians to the solve medians.
#
# usage: bench/report_dump_ratios.sh [BUILD_DIR [RUNS]]
#   BUILD_DIR holds tools/report-dump, tools/make-slot-file and bench/report_bench,
#   bench/linprog_bench (default: build); RUNS: timed runs of each command (default 21).
# Environment:
#   REPORT_DUMP  a report-dump to measure instead of the build's (a saved earlier one, say)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
runs=${2:-21}
dump=${REPORT_DUMP:-$build/tools/report-dump}
make_slot=$build/tools/make-slot-file
for tool in "$dump" "$make_slot" "$build/bench/report_bench" "$build/bench/linprog_bench" \
  /usr/bin/glpsol; do
  [[ -x $tool ]] || { echo "missing $tool" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() {
  sort -g | awk '{ v[NR] = $1 }
    END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Wall microseconds of one run of the command, its output thrown away.
wall_us() {
  local start=$EPOCHREALTIME
  "$@" >/dev/null 2>&1
  local end=$EPOCHREALTIME
  echo $((${end/./} - ${start/./}))
}

# The median real time, in milliseconds, of one Google Benchmark.
bench_ms() {
  "$1" --benchmark_filter="^$2\$" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
    awk -F, -v name="\"$2_median\"" '$1 == name {
      f = $5 == "ns" ? 1e-6 : $5 == "us" ? 1e-3 : $5 == "s" ? 1e3 : 1
      printf "%.3f\n", $3 * f }'
}

# LOTSIZE: record 1 header, record 2 N | capacity | p | h | K, records 3..21 the demands of
# periods 1..95 (boxes 6..100, five a record): 999 in period 95.
awk 'BEGIN {
  print "||长报告|0|"
  print "95|999|1|1|5"
  for (k = 6; k <= 100; ++k) {
    line = line (k == 100 ? "999" : "0")
    if ((k - 5) % 5 == 0) { print line; line = "" } else line = line "|"
  }
}' >"$work/lotsize.txt"
"$make_slot" "$work/lotsize.txt" "$work/LOTSIZE5.dat"

# LINPROG0: record 1 n | m | title | big-M flag | sense; records 2..139 boxes 1..690, box
# 30r + c the grid's row r, column c: the objective in row 0, then each constraint's
# coefficients, relation (n + 1) and right-hand side (n + 2). The same programme as an LP file.
awk -v lp="$work/model.lp" 'BEGIN {
  n = 28; m = 22
  objective = ""
  for (j = 1; j <= n; ++j) {
    c = 1 + (j * 7) % 5; box[j] = c
    objective = objective (j > 1 ? " + " : "") c " x" j
  }
  print "Maximize\n obj: " objective "\nSubject To" >lp
  for (i = 1; i <= m; ++i) {
    sum = 0; row = ""
    for (j = 1; j <= n; ++j) {
      a = 1 + (i * 13 + j * 5) % 9; sum += a; box[30 * i + j] = a
      row = row (j > 1 ? " + " : "") a " x" j
    }
    rel = i % 7 == 0 ? "=" : i % 3 == 0 ? ">" : "<"
    rhs = rel == "<" ? sum + 10 * i : rel == ">" ? sum - 5 * i : sum
    box[30 * i + n + 1] = rel; box[30 * i + n + 2] = rhs
    print " c" i ": " row " " (rel == "<" ? "<=" : rel == ">" ? ">=" : "=") " " rhs >lp
  }
  print "End" >lp
  print n "|" m "|28 x 22|0|-1"
  for (k = 1; k <= 690; ++k) {
    line = line ((k in box) ? box[k] : "")
    if (k % 5 == 0) { print line; line = "" } else line = line "|"
  }
}' >"$work/linprog.txt"
"$make_slot" "$work/linprog.txt" "$work/gh5.dat"

lotsize=("$dump" LOTSIZE Form4 "$work/LOTSIZE5.dat")
linprog=("$dump" LINPROG0 Form12 "$work/gh5.dat")
# glpsol removes its output path before writing: its solution goes to a file of the work folder.
glpsol=(/usr/bin/glpsol --lp "$work/model.lp" -o "$work/glpsol.out")
wall_us "${lotsize[@]}" >/dev/null
wall_us "${linprog[@]}" >/dev/null
wall_us "${glpsol[@]}" >/dev/null
: >"$work/lotsize.us"
: >"$work/linprog.us"
: >"$work/glpsol.us"
: >"$work/ratio"
for ((r = 0; r < runs; ++r)); do
  wall_us "${lotsize[@]}" >>"$work/lotsize.us"
  a=$(wall_us "${linprog[@]}")
  b=$(wall_us "${glpsol[@]}")
  echo "$a" >>"$work/linprog.us"
  echo "$b" >>"$work/glpsol.us"
  awk -v a="$a" -v b="$b" 'BEGIN { print a / b }' >>"$work/ratio"
done

lotsize_ms=$(median <"$work/lotsize.us" | awk '{ printf "%.1f", $1 / 1000 }')
linprog_ms=$(median <"$work/linprog.us" | awk '{ printf "%.1f", $1 / 1000 }')
glpsol_ms=$(median <"$work/glpsol.us" | awk '{ printf "%.1f", $1 / 1000 }')
lotsize_solve=$(bench_ms "$build/bench/report_bench" LotSizeSolve)
linprog_solve=$(bench_ms "$build/bench/linprog_bench" SolveLargest/Form12_display)
echo "(a) LOTSIZE longest: report-dump ${lotsize_ms} ms, solve ${lotsize_solve} ms;" \
  "report-dump / solve $(awk -v a="$lotsize_ms" -v b="$lotsize_solve" 'BEGIN { printf "%.2f", a / b }') (goal < 3)"
echo "(b) LINPROG0 Form12 28 x 22: report-dump ${linprog_ms} ms, glpsol ${glpsol_ms} ms," \
  "solve ${linprog_solve} ms; report-dump / glpsol $(median <"$work/ratio" | awk '{ printf "%.2f", $1 }') (goal <= 2)," \
  "report-dump / solve $(awk -v a="$linprog_ms" -v b="$linprog_solve" 'BEGIN { printf "%.2f", a / b }')"
