#!/usr/bin/env bash
# One launcher per session, on the built program under a window manager: a later start hands
# over to the running launcher (its minimized main window comes back, raised and active) and
# exits 0 within a second without a second window, and builds the main window again if the
# user closed it while another window kept the launcher running; --version, --help and
# --screenshot still work; what a launcher killed with SIGKILL leaves behind does not block
# the next start.
# Usage: launcher_single_instance.sh PROGRAM (needs DISPLAY with a window manager)
set -euo pipefail
program=${1:?usage: launcher_single_instance.sh PROGRAM}
[ -n "${DISPLAY:-}" ] || { echo "needs a desktop (scripts/with-desktop.sh)" >&2; exit 1; }
# shellcheck source=desktop_tools.sh
source "$(dirname "$0")/desktop_tools.sh"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home
mkdir -m 700 "$XDG_RUNTIME_DIR" "$HOME"
launchers=()  # and the other programs this test starts
cleanup() {
  for pid in "${launchers[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
now_ms() { date +%s%3N; }
main_windows_of() { xdotool search --all --onlyvisible --pid "$1" --name 'Tovrin综合应用' 2>/dev/null || true; }
all_main_windows() { xdotool search --onlyvisible --name 'Tovrin综合应用' 2>/dev/null || true; }
main_window_of() { window_shown --all --pid "$1" --name 'Tovrin综合应用'; }
running() { kill -0 "$1" 2>/dev/null; }
not() { ! "$@"; }

start_launcher() {
  "$program" >"$work/launcher.log" 2>&1 &
  launchers+=("$!")
  launcher=$!
  shown_or_ended() { main_window_of "$launcher" || not running "$launcher"; }
  eventually 10 shown_or_ended || fail "no main window"
  running "$launcher" || { cat "$work/launcher.log" >&2; fail "launcher ended at start"; }
  window=$(main_windows_of "$launcher" | head -n1)
}

start_launcher
first=$launcher
main=$window
# Nothing outside the launcher tells when its opening animation is over: a set time.
sleep 1

# A later start while the main window is minimized and another window has the focus.
xdotool windowminimize "$main"
eventually 3 window_hidden "$main" || fail "the main window did not minimize"
begin=$(now_ms)
status=0
"$program" >"$work/second.log" 2>&1 || status=$?
elapsed=$(( $(now_ms) - begin ))
echo "second start: status $status after $elapsed ms"
[ "$status" -eq 0 ] || { cat "$work/second.log" >&2; fail "second start exited with $status"; }
[ "$elapsed" -lt 1000 ] || fail "second start took $elapsed ms"
kill -0 "$first" 2>/dev/null || fail "the running launcher ended"
eventually 2 not window_hidden "$main" || fail "the main window is still minimized"
eventually 2 window_active "$main" || fail "the main window is not active"
[ "$(all_main_windows | wc -l)" -eq 1 ] || fail "more than one main window"

# A later start while another program's window is in front and has the focus.
xmessage -name other -title 'another program' -geometry 400x300+0+0 'another program' &
other_pid=$!
launchers+=("$other_pid")
eventually 5 window_shown --name '^another program$' || fail "no other window"
other=$(shown_window --name '^another program$')
xdotool windowactivate --sync "$other"
"$program" >"$work/second.log" 2>&1 || fail "second start in front of another window"
eventually 2 window_active "$main" || fail "the main window did not come in front"
kill "$other_pid"

# The options that do not run the launcher work as before while it runs.
"$program" --version | grep -q 'ProductName: Tovrin综合应用' || fail "--version"
"$program" --help | grep -q -- '--screenshot FILE' || fail "--help"
"$program" --screenshot "$work/shot.png" || fail "--screenshot"
[ "$(head -c 8 "$work/shot.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
  fail "--screenshot wrote no PNG"
[ "$(all_main_windows | wc -l)" -eq 1 ] || fail "an option opened a window"

# Killed: its lock file and socket stay, and the next start becomes the launcher.
kill -9 "$first"
wait "$first" 2>/dev/null || true
ls "$XDG_RUNTIME_DIR"/tovrin-*.socket >/dev/null || fail "the killed launcher left no socket"
ls "$XDG_RUNTIME_DIR"/tovrin-*.lock >/dev/null || fail "the killed launcher left no lock file"
start_launcher
sleep 0.5  # an end that comes all the same: a set time on purpose
kill -0 "$launcher" 2>/dev/null || fail "the start after the killed launcher did not stay"

# The main window closed while the About window keeps the launcher running: a later start
# builds the main window again.
# Nothing outside the launcher tells when its opening animation is over: a set time.
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + (720 + 735 / 2) / 15)) $((Y + (5280 + 1095 / 2) / 15)) click 1  # "关于"
eventually 5 window_shown --all --pid "$launcher" --name '^关于$' || fail "the About window did not open"
about=$(shown_window --all --pid "$launcher" --name '^关于$')
wmctrl -i -c "$window"
eventually 2 not main_window_of "$launcher" || fail "the main window did not close"
kill -0 "$launcher" 2>/dev/null || fail "the launcher ended while the About window was open"
"$program" >"$work/second.log" 2>&1 || fail "second start with only the About window open"
eventually 5 main_window_of "$launcher" || fail "no main window after the second start"
window=$(main_windows_of "$launcher" | head -n1)

# Closed through the window manager: the process ends with its last window, and the next
# start is a launcher again.
wmctrl -i -c "$about"
wmctrl -i -c "$window"
eventually 5 not running "$launcher" || fail "the launcher did not end with its last window"
start_launcher
echo "PASS"
