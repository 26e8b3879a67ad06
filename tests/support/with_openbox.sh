#!/bin/sh
# Runs a command on the current X display under the openbox window manager, as a desktop
# would: windows are framed and placed by the window manager, not by the program.
# Usage (inside xvfb-run): with_openbox.sh COMMAND [ARGS...]
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
# The window manager is ready once it has claimed the screen.
i=0
while [ $i -lt 100 ]; do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then break; fi
  i=$((i + 1))
  sleep 0.1
done
"$@"
status=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit $status
