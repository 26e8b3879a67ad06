#!/usr/bin/env bash
# No script or test hands a tool a path under /dev as a file to write: tools such as glpsol
# remove their output path before writing it, so glpsol told to write its solution to
# /dev/stdout, run as root, replaces that link by a regular file. A tool's output goes to a
# file of the caller's own work folder. Shell redirections (">/dev/null") are the shell's own
# opening and stay allowed.
#
# usage: scripts/check-tool-outputs.sh [PATH...]
#   PATH: files or folders to scan (default: bench, scripts and tests of the source tree).
# Lists every line that passes a /dev path straight after an option (after a blank or "=", or
# as the next item of an argument list), and fails when there is one.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
if (($# == 0)); then
  set -- "$top/bench" "$top/scripts" "$top/tests"
fi
# An option word, then "=", blanks or the quotes and comma between two list items, then /dev/.
option='(^|[^[:alnum:]_])--?[[:alpha:]][[:alnum:]_-]*'
between='["'"'"']?([=[:space:]]|,[[:space:]]*)+["'"'"']?'
found=$(find "$@" -type f \( -name '*.sh' -o -name '*.cmake' -o -name 'CMakeLists.txt' \
  -o -name '*.cpp' -o -name '*.h' -o -name '*.py' \) -print0 |
  xargs -0 -r grep -nHE -- "$option$between/dev/" || true)
if [[ -n $found ]]; then
  echo "A tool's output passed as a path under /dev (write it to a file of the work folder):" >&2
  sed 's/^/  /' <<<"$found" >&2
  exit 1
fi
