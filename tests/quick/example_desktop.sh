#!/usr/bin/env bash
# examples/candy_button_qml run by Qt's qml tool on a real desktop and driven as a user drives
# it: the pointer onto a button and away, a click in its middle, a click at its cut corner
# (which reaches the window's background, not the button), Space, and the window manager's
# close. Each step waits for the line the example prints; nothing is timed.
# Usage: example_desktop.sh QML_TOOL IMPORT_PATH EXAMPLE_QML
set -euo pipefail
qml_tool=${1:?usage: example_desktop.sh QML_TOOL IMPORT_PATH EXAMPLE_QML}
import_path=${2:?}
example=${3:?}
source "$(dirname "$0")/../desktop/desktop_tools.sh"
work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  cat "$work/events" >&2 || true
  exit 1
}

QML_IMPORT_PATH=$import_path "$qml_tool" "$example" >"$work/events" 2>&1 &
pid=$!

# Whether LINE has been printed COUNT times.
printed() { [ "$(grep -c -F -- "$1" "$work/events")" -ge "${2:-1}" ]; }
# Waits until LINE has been printed COUNT times (a loaded machine gets a minute).
wait_for() {
  eventually 60 printed "$@" || fail "no \"$1\" (wanted ${2:-1})"
}

wait_for "button 确定: "
read -r bx by bw bh < <(sed -n 's/^qml: button 确定: //p' "$work/events" | tail -n 1)
eventually 60 window_shown --pid "$pid" || fail "no window"
win=$(shown_window --pid "$pid")
eval "$(xdotool getwindowgeometry --shell "$win")"
centre=("$((bx + bw / 2))" "$((by + bh / 2))")
# Qt drops a move to the point it last saw the pointer at, so the way back ends elsewhere.
near_centre=("$((bx + bw / 2 + 3))" "$((by + bh / 2 + 1))")
corner=("$((bx + 1))" "$((by + 1))")
away=("$((WIDTH / 2))" "$((HEIGHT - 5))")
point() { xdotool mousemove --window "$win" "$@"; }

point "${away[@]}"
point "${centre[@]}"
wait_for "确定: 进入" 1
point "${away[@]}"
wait_for "确定: 离开" 1
point "${near_centre[@]}"
wait_for "确定: 进入" 2
xdotool click 1
wait_for "确定: 点击" 1
printed "背景: 点击" && fail "the click in the middle reached the background"

# The cut corner: the button neither hovers nor clicks; the background takes the click.
point "${corner[@]}"
wait_for "确定: 离开" 2
xdotool click 1
wait_for "背景: 点击" 1
printed "确定: 点击" 2 && fail "the click at the corner clicked the button"
printed "确定: 进入" 3 && fail "the pointer at the corner entered the button"

# The click gave the button the focus: Space presses and clicks it.
xdotool key space
wait_for "确定: 点击" 2

wmctrl -i -c "$win"
eventually 60 bash -c "! kill -0 $pid 2>/dev/null" || fail "the window closed but qml goes on"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "qml exited with $status"
cat "$work/events"
echo PASS
