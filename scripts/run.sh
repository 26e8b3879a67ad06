#!/usr/bin/env bash
# Installs what is missing, builds the suite and starts the launcher from the program folder.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh" "$top/build"
bin="$top/build/bin"
for first in COURSEMENU DYNPROG; do
  if [[ -x "$bin/$first" ]]; then exec "$bin/$first"; fi
done
echo "no program was built" >&2
exit 1
