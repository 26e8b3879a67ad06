#!/usr/bin/env bash
# Installs what is missing, checks the sources' layout, builds the suite and runs every test;
# then builds the libraries and their GoogleTest executables again with the address and
# undefined-behaviour sanitizers and runs those tests (the screens' Qt Tests run in the plain
# build only).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/check-format.sh"
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

"$top/scripts/build.sh" "$top/build"
ctest --test-dir "$top/build" -j "$jobs" --output-on-failure --timeout 300

# Qt and fontconfig keep caches for the life of the process; leak reports there are noise.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# -O1, as the sanitizers advise: it keeps their reports exact and compiles in about half the
# time of -O2. Without the screens (ORC_SCREENS=OFF): the sanitizers check the code that reads
# files and computes (slot files, methods, reports, report-dump and the robustness test, the
# workbook layer), all of it reached through the GoogleTest executables; the screens only
# place Qt's widgets and are tested in the plain build.
"$top/scripts/build.sh" "$top/build-sanitize" -DORC_SANITIZE=ON -DORC_BENCHMARKS=OFF \
  -DORC_SCREENS=OFF "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
ctest --test-dir "$top/build-sanitize" -j "$jobs" --output-on-failure --timeout 600
