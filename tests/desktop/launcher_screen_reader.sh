#!/usr/bin/env bash
# The built launcher read through the accessibility bus as a screen reader reads it: a D-Bus
# session of its own, the accessibility bus with its registry, the launcher with its bridge
# always on, and launcher_screen_reader.py walking the tree and pressing "关于".
# Exits 77 (skipped) only when the session or the accessibility bus cannot be started.
# Usage: launcher_screen_reader.sh PROGRAM (needs DISPLAY with a window manager)
set -euo pipefail
program=${1:?usage: launcher_screen_reader.sh PROGRAM}
[ -n "${DISPLAY:-}" ] || { echo "needs a desktop (scripts/with-desktop.sh)" >&2; exit 1; }
here=$(cd "$(dirname "$0")" && pwd)
skip() { echo "SKIP: $*" >&2; exit 77; }

command -v dbus-run-session >/dev/null || skip "no dbus-run-session (package dbus)"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "no at-spi-bus-launcher (package at-spi2-core)"
# Debian's own interpreter: the bindings of python3-pyatspi are installed for it.
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "no python3-pyatspi"

unset QT_QPA_PLATFORM WAYLAND_DISPLAY AT_SPI_BUS_ADDRESS
work=$(mktemp -d)
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/home/.config \
  XDG_DATA_HOME=$work/home/.local/share XDG_CACHE_HOME=$work/home/.cache
mkdir -m 700 "$HOME" "$XDG_RUNTIME_DIR"
trap 'rm -rf "$work"' EXIT

dbus-run-session -- true || skip "the D-Bus session bus does not start"
status=0
dbus-run-session -- /usr/bin/python3 "$here/launcher_screen_reader.py" "$program" || status=$?
exit "$status"
