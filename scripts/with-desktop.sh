#!/usr/bin/env bash
# Runs a command on a private X server (Xvfb) with the openbox window manager,
# so that tests which maximize or move windows have a real desktop.
# Usage: scripts/with-desktop.sh COMMAND [ARGS...]
set -euo pipefail

display_number=$(( 90 + RANDOM % 100 ))
while [ -e "/tmp/.X${display_number}-lock" ] || [ -e "/tmp/.X11-unix/X${display_number}" ]; do
  display_number=$(( display_number + 1 ))
done
export DISPLAY=":${display_number}"
logs=/tmp/tovrin-desktop-${display_number}

Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >"$logs-xvfb.log" 2>&1 &
xvfb_pid=$!
wm_pid=
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

# A loaded machine can take a while to bring the server up: wait up to a minute.
for _ in $(seq 1 600); do
  xdpyinfo >/dev/null 2>&1 && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$logs-xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb on $DISPLAY did not answer" >&2; exit 1; }

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
for attempt in 1 2 3; do
  openbox --sm-disable >"$logs-openbox.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 1 300); do
    wm_running && break
    kill -0 "$wm_pid" 2>/dev/null || break
    sleep 0.1
  done
  wm_running && break
  echo "openbox did not come up (attempt $attempt):" >&2
  cat "$logs-openbox.log" >&2
  kill "$wm_pid" 2>/dev/null || true
  wm_pid=
done
wm_running || { echo "no window manager on $DISPLAY" >&2; exit 1; }

"$@"
