#!/usr/bin/env bash
# Runs a command on a private X server (Xvfb) with the openbox window manager,
# so that tests which maximize or move windows have a real desktop.
# Usage: scripts/with-desktop.sh COMMAND [ARGS...]
set -euo pipefail

display_number=$(( 90 + RANDOM % 100 ))
while [ -e "/tmp/.X${display_number}-lock" ]; do
  display_number=$(( display_number + 1 ))
done
export DISPLAY=":${display_number}"

Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/tmp/xvfb-${display_number}.log 2>&1 &
xvfb_pid=$!
cleanup() {
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

for _ in $(seq 1 50); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
openbox --sm-disable >/tmp/openbox-${display_number}.log 2>&1 &
wm_pid=$!
for _ in $(seq 1 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

"$@"
