#!/usr/bin/env bash
# Every C++ source of the tree is laid out as .clang-format says (Debian 12's clang-format);
# lists the files that are not, and fails. `clang-format -i FILE` lays one out.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  list=(git ls-files -z '*.cpp' '*.h')
else
  list=(find src tests tools bench \( -name '*.cpp' -o -name '*.h' \) -print0)
fi
# clang-format names each file it would change in a "file:line:col: error:" line.
unformatted=$("${list[@]}" | xargs -0 -P "$(nproc)" -n 40 clang-format --dry-run -Werror 2>&1 |
  sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error:.*/\1/p' | sort -u || true)
if [[ -n $unformatted ]]; then
  echo "Not laid out as .clang-format says (clang-format -i fixes them):" >&2
  sed 's/^/  /' <<<"$unformatted" >&2
  exit 1
fi
