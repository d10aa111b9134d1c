#!/usr/bin/env bash
# Start-up time and memory of the launcher, side by side with a bare Qt window of the same
# size (bench/bare_window.cpp): both run until their first painted frame, alternating, and the
# medians and their ratios are printed. Needs a desktop; without DISPLAY it starts its own.
# On Wayland (WAYLAND_DISPLAY set, for example under scripts/with-sway.sh) both run there.
# Usage: bench/startup.sh BUILD_DIR [ROUNDS]
set -euo pipefail
build=${1:?usage: bench/startup.sh BUILD_DIR [ROUNDS]}
rounds=${2:-15}
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec bash "$here/../scripts/with-desktop.sh" bash "$0" "$@"
fi
# A desktop session has its bus. Without one every Qt program starts dbus-launch to find or
# start a bus for the display when its accessibility bridge comes up: 5 to 40 ms in each run
# of both programs, which no user's start pays and which drowns what is measured.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  exec dbus-run-session -- bash "$0" "$@"
fi
# And a runtime folder in memory, as a desktop gives (/run/user/UID), for the launcher's lock
# and socket: the temporary folder may be on a disk.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d /dev/shm/tovrin-bench-runtime.XXXXXX)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
bare=$build/bench/bare_window
launcher=$build/bin/tovrin
for program in "$bare" "$launcher"; do
  if [ ! -x "$program" ]; then
    echo "startup: $program is not built" >&2
    exit 1
  fi
done
# The programs draw on the desktop: an offscreen platform from the caller would not be fair.
if [ -n "${WAYLAND_DISPLAY:-}" ] && [ -z "${DISPLAY:-}" ]; then
  export QT_QPA_PLATFORM=wayland
else
  unset QT_QPA_PLATFORM
fi
python3 "$here/startup_rounds.py" "$bare" "$launcher" "$rounds"
