#!/bin/sh
# Runs the given test programs in a real X session: a virtual X server (xvfb-run), the openbox
# window manager and the xcb platform, where the keys reach the program through the window system
# and its window manager decides which window is active. The windows are activated with xdotool.
#   under_x.sh TEST...
set -u
if [ -z "${UNDER_X:-}" ]; then
  UNDER_X=1 exec xvfb-run --auto-servernum --server-args="-screen 0 1280x720x24" "$0" "$@"
fi
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
# The tests want a managed window: wait for the window manager to say it runs.
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  tries=$((tries + 1))
  [ $tries -gt 100 ] && { echo "openbox did not start" >&2; exit 1; }
  sleep 0.1
done
status=0
for test in "$@"; do
  echo "== $test under X"
  QT_QPA_PLATFORM=xcb "$test" || status=1
done
kill $wm 2>/dev/null
exit $status
