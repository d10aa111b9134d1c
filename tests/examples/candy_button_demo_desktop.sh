#!/usr/bin/env bash
# The example, built against the installed candy button, on a real desktop and driven as a user
# drives it: the pointer onto a button and away, a click, a key, the space bar, the button's
# shortcut, and the window manager's close.
# Each step waits for the event the program prints; nothing is timed.
# Usage: candy_button_demo_desktop.sh DEMO_PROGRAM
set -euo pipefail
demo=${1:?usage: candy_button_demo_desktop.sh DEMO_PROGRAM}
work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  cat "$work/events" "$work/stderr" >&2 || true
  exit 1
}

"$demo" --print-events >"$work/events" 2>"$work/stderr" &
pid=$!

# Waits until TEXT has been printed COUNT times (a loaded machine gets a minute).
wait_for() {
  local text=$1 count=${2:-1}
  for _ in $(seq 1 600); do
    [ "$(grep -c -F -- "$text" "$work/events")" -ge "$count" ] && return 0
    kill -0 "$pid" 2>/dev/null || fail "the example ended while waiting for \"$text\""
    sleep 0.1
  done
  fail "no \"$text\" (wanted $count)"
}

wait_for "button OK: "
read -r bx by bw bh < <(sed -n 's/^button OK: //p' "$work/events")
win=
for _ in $(seq 1 600); do
  win=$(xdotool search --onlyvisible --name '^Candy button demo$' 2>/dev/null | head -n 1) || true
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || fail "no window"
eval "$(xdotool getwindowgeometry --shell "$win")"
# Pointer positions relative to the window's inside, which the frame does not move.
centre=("$((bx + bw / 2))" "$((by + bh / 2))")
# Qt drops a move to the point it last saw the pointer at, so the way back ends elsewhere.
near_centre=("$((bx + bw / 2 + 3))" "$((by + bh / 2 + 1))")
away=("$((WIDTH / 2))" "$((HEIGHT + 80))")
point() { xdotool mousemove --window "$win" "$@"; }

point "${away[@]}"
point "${centre[@]}"
wait_for "OK: pointer entered" 1
point "${away[@]}"
wait_for "OK: pointer left" 1
point "${near_centre[@]}"
wait_for "OK: pointer entered" 2
xdotool click 1
wait_for "OK: clicked" 1
wait_for "OK: pressed" 1
wait_for "OK: released" 1
# The click gave the button the focus: keys go to it. The space bar presses it while held and
# clicks it when let go, as it does a QPushButton.
xdotool key a
wait_for "OK: key A down" 1
xdotool keydown space
wait_for "OK: pressed" 2
[ "$(grep -c -F -- "OK: clicked" "$work/events")" -eq 1 ] || fail "a click before the space bar was let go"
xdotool keyup space
wait_for "OK: clicked" 2
# Its shortcut, from wherever the focus is: a press shown for a moment, then the click.
point "${away[@]}"
xdotool key Tab
xdotool key ctrl+o
wait_for "OK: pressed" 3
wait_for "OK: clicked" 3

wmctrl -i -c "$win"
for _ in $(seq 1 600); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the window closed but the example goes on"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "the example exited with $status"
echo PASS
