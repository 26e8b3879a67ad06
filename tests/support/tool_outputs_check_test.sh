#!/usr/bin/env bash
# scripts/check-tool-outputs.sh on small files of its own: it refuses each way of handing a
# tool a /dev path to write and lets shell redirections and a spawner's own opening pass.
set -euo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# DEV stands for /dev, so that the scan of the tests passes over this file.
refused=(
  'glpsol --lp "$work/model.lp" -o DEV/stdout'
  'tool --output=DEV/null'
  'tool -w "DEV/fd/1"'
  'std::vector<std::string> args = {"glpsol", "--lp", lp, "-o", "DEV/stdout"};'
)
allowed=(
  'glpsol --lp "$work/model.lp" -o "$work/glpsol.out" >/dev/null 2>&1'
  'kill "$pid" 2>/dev/null'
  'posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);'
  'tool </dev/null &>/dev/null'
)
status=0
for line in "${refused[@]}"; do
  printf '%s\n' "${line//DEV//dev}" >"$work/case.sh"
  if bash "$check" "$work/case.sh" 2>/dev/null; then
    echo "not refused: $line" >&2
    status=1
  fi
done
for line in "${allowed[@]}"; do
  printf '%s\n' "$line" >"$work/case.cpp"
  if ! bash "$check" "$work/case.cpp" 2>/dev/null; then
    echo "refused: $line" >&2
    status=1
  fi
done
exit $status
