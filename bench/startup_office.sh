#!/usr/bin/env bash
# Start-up with the office layer (LibreOffice's UNO libraries) loaded at its first use only,
# as whole processes:
#  (a) report-dump on a 2 x 2 linear programme (maximise 3x1 + 2x2, x1 + x2 <= 4,
#      x1 + 3x2 <= 6: LINPROG0's worked example gh5.dat, and the same programme as a LINPROG1
#      sheet description) against glpsol (Debian's glpk-utils) solving it from an LP file;
#  (b) the spreadsheet editions' first paint against one_label_window, a window of the same
#      size holding one label (build/bench/one_label_window).
# The commands of a case run in turn, RUNS times after one warm-up each, so a machine whose
# speed drifts slows them alike. Printed are the median of each and the median of the
# run-by-run ratios to the yardstick (the goals: report-dump at most 1.2 x glpsol, every
# edition at most 1.2 x its floor), and how many of the office's libraries report-dump loaded
# and each edition links (none: an edition loads them with the Calc module only when its start
# screen, once drawn, starts the office).
#
# usage: bench/startup_office.sh [BUILD_DIR [RUNS]]
#   BUILD_DIR: a build with report-dump, the programs and one_label_window (default: build);
#   RUNS: timed runs of each command (default 11).
# Environment:
#   EARLIER_DIR  a folder holding earlier builds' programs and report-dump (a copy taken before
#                a change): measured in the same turns, as "earlier" columns
#   PROGRAMS     the editions of (b) (default: every edition programs.manifest lists)
#   PAINTWATCH   a first-paint timer: starts PROGRAM ARGS... on $DISPLAY, prints "paint_ms=N"
#                (milliseconds from its start to the first pixels of its first window) and
#                ends it. Without it (b) is left out.
#   DISPLAY      the X display for (b); without one, Xvfb is started on :58.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
runs=${2:-11}
programs=$build/bin
dump=$build/tools/report-dump
floor=$build/bench/one_label_window
earlier=${EARLIER_DIR:-}
for tool in "$dump" "$programs/gh5.dat" /usr/bin/glpsol ${earlier:+"$earlier/report-dump"}; do
  [[ -e $tool ]] || { echo "missing $tool" >&2; exit 2; }
done
work=$(mktemp -d)
xvfb=
cleanup() {
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

median() {
  sort -g | awk '{ v[NR] = $1 }
    END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Wall milliseconds of one run of the command, its output thrown away.
wall_ms() {
  local start=$EPOCHREALTIME
  "$@" >/dev/null 2>&1
  local end=$EPOCHREALTIME
  awk -v us=$((${end/./} - ${start/./})) 'BEGIN { printf "%.3f", us / 1000 }'
}

# Runs each command line of the file $1 in turn, RUNS times after one warm-up each, timing it
# with $2 (wall_ms or paint_ms); each line of $work/times then holds one turn's figures.
measure() {
  local timer=$2 line
  local -a lines
  mapfile -t lines <"$1"
  for line in "${lines[@]}"; do $timer $line >/dev/null; done
  : >"$work/times"
  for ((i = 0; i < runs; ++i)); do
    local turn=
    for line in "${lines[@]}"; do
      turn+="$($timer $line) "
      [[ $timer == paint_ms ]] && sleep 0.3  # an office started in the background ends
    done
    echo "$turn" >>"$work/times"
  done
}

# The median of column $1 of $work/times, and of its run-by-run ratio to the last column.
column() { awk -v c="$1" '{ print $c }' "$work/times" | median; }
ratio() { awk -v c="$1" '{ print $c / $NF }' "$work/times" | median; }

# How many of the office's libraries (the Calc module, LibreOffice's) a run of report-dump
# loads: the dynamic loader names every library it opens.
office_loads() {
  LD_DEBUG=files "$@" 2>&1 >/dev/null | grep -o 'file=[^ ;]*' | sort -u |
    grep -c -e libuno_ -e orc_calc_module -e /libreoffice/ || true
}
# How many of them a program links.
office_links() { ldd "$1" | grep -c -e orc_calc_module -e /libreoffice/ -e libuno_ || true; }

# ---- (a) report-dump against glpsol --------------------------------------------------------
cat >"$work/lp2.lp" <<'EOF'
Maximize
 obj: 3 x1 + 2 x2
Subject To
 c1: x1 + x2 <= 4
 c2: x1 + 3 x2 <= 6
End
EOF
# LINPROG1 minimises: the same programme with the objective's signs turned.
cat >"$work/LP2.txt" <<'EOF'
A1: n | m | 题目
A2: 2 | 2 | 线性规划例题
A3: -3 | -2
A4: 1 | 1 | < | 4
A5: 1 | 3 | < | 6
EOF
glpsol_line="/usr/bin/glpsol --lp $work/lp2.lp -o $work/glpsol.out"
# The same optimum, 12 at x1 = 4, from every command.
$glpsol_line >/dev/null
grep -q 'obj = 12 (MAXimum)' "$work/glpsol.out" || { echo "glpsol: no optimum 12" >&2; exit 1; }

echo "(a) whole process, wall ms: median of each; ratio: median of the run-by-run ratios"
printf '%-18s %8s %8s %7s %6s' case dump_ms glpsol ratio loads
[[ -n $earlier ]] && printf ' %10s %7s %6s' earlier_ms ratio loads
echo
for case in "LINPROG0 Form9 $programs/gh5.dat 目标函数值：\s*12" \
            "LINPROG1 Form15_1 $work/LP2.txt 目标函数值：\s*-12"; do
  read -r program screen input answer <<<"$case"
  : >"$work/lines"
  for tool in "$dump" ${earlier:+"$earlier/report-dump"}; do
    "$tool" "$program" "$screen" "$input" | grep -Pq "$answer" ||
      { echo "$tool $program: not the optimum" >&2; exit 1; }
    echo "$tool $program $screen $input" >>"$work/lines"
  done
  echo "$glpsol_line" >>"$work/lines"
  measure "$work/lines" wall_ms
  if [[ -n $earlier ]]; then
    printf '%-18s %8.1f %8.1f %7.2f %6s %10.1f %7.2f %6s\n' "$program $screen" \
      "$(column 1)" "$(column 3)" "$(ratio 1)" "$(office_loads "$dump" "$program" "$screen" "$input")" \
      "$(column 2)" "$(ratio 2)" "$(office_loads "$earlier/report-dump" "$program" "$screen" "$input")"
  else
    printf '%-18s %8.1f %8.1f %7.2f %6s\n' "$program $screen" "$(column 1)" "$(column 2)" \
      "$(ratio 1)" "$(office_loads "$dump" "$program" "$screen" "$input")"
  fi
done

# ---- (b) first paint against a one-label window of the same size ---------------------------
if [[ -z ${PAINTWATCH:-} ]]; then
  echo "(b) left out: set PAINTWATCH to a first-paint timer"
  exit 0
fi
[[ -x $floor ]] || { echo "missing $floor (cmake --build BUILD --target one_label_window)" >&2; exit 2; }
if [[ -z ${DISPLAY:-} ]]; then
  Xvfb :58 -screen 0 1600x1200x24 >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY=:58
  sleep 1
fi

paint_ms() {
  "$PAINTWATCH" -q 300 "$@" 2>/dev/null | grep -o 'paint_ms=[0-9.]*' | cut -d= -f2
}

echo "(b) first paint, ms: median of each; ratio: median of the run-by-run ratios to the floor"
printf '%-10s %9s %8s %8s %7s %6s' program size paint floor ratio links
[[ -n $earlier ]] && printf ' %8s %7s %6s' earlier ratio links
echo
editions=$(awk '$1 == "program" && $3 == "edition" { print $2 }' "$top/programs.manifest")
for program in ${PROGRAMS:-$editions}; do
  # The program's window size.
  "$programs/$program" >/dev/null 2>&1 &
  pid=$!
  window=$(xdotool search --sync --onlyvisible --pid "$pid" | head -1)
  size=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ { print $2 }')
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  {
    echo "$programs/$program"
    [[ -n $earlier ]] && echo "$earlier/$program"
    echo "$floor ${size%x*} ${size#*x}"
  } >"$work/lines"
  measure "$work/lines" paint_ms
  if [[ -n $earlier ]]; then
    printf '%-10s %9s %8.1f %8.1f %7.2f %6s %8.1f %7.2f %6s\n' "$program" "$size" \
      "$(column 1)" "$(column 3)" "$(ratio 1)" "$(office_links "$programs/$program")" \
      "$(column 2)" "$(ratio 2)" "$(office_links "$earlier/$program")"
  else
    printf '%-10s %9s %8.1f %8.1f %7.2f %6s\n' "$program" "$size" "$(column 1)" "$(column 2)" \
      "$(ratio 1)" "$(office_links "$programs/$program")"
  fi
done
