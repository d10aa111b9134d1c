#!/usr/bin/env bash
# Runs a command on a private Wayland desktop: sway, headless, with the pixman renderer and one
# virtual output (1280x1024 unless TOVRIN_SWAY_RESOLUTION says otherwise), the Wayland twin of
# scripts/with-desktop.sh.
#
# sway refuses to run as root: run as root, this starts it as the user tovrin-wayland (created
# on first use); run as another user, as that user. The command runs as the caller, with its
# own private XDG_RUNTIME_DIR that holds a link to sway's socket, and with WAYLAND_DISPLAY,
# XDG_RUNTIME_DIR, SWAYSOCK, XDG_SESSION_TYPE=wayland and QT_QPA_PLATFORM=wayland set and
# DISPLAY unset, so nothing falls back to X unseen.
#
# Usage: scripts/with-sway.sh COMMAND [ARGS...]
# Environment: TOVRIN_SWAY_RESOLUTION=WxH, TOVRIN_SWAY_SCALE=S (output scale at start),
#   TOVRIN_SWAY_CONFIG=FILE (instead of scripts/sway-test.conf),
#   TOVRIN_SWAY_LOG=FILE (keep sway's log there; TOVRIN_SWAY_DEBUG=1 makes it verbose),
#   TOVRIN_SWAY_ENV='NAME=VALUE ...' (more variables for sway), TOVRIN_SWAY_CURSOR=visible
#   (the pointer's arrow shows in grim's pictures; by default every cursor is transparent).
# Exits with the command's status, or 77 when sway cannot run here at all.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
config=${TOVRIN_SWAY_CONFIG:-$here/sway-test.conf}
sway_user=tovrin-wayland
cannot_run=77

command -v sway >/dev/null && command -v swaymsg >/dev/null ||
  { echo "with-sway: sway is not installed (scripts/deps.sh installs it)" >&2; exit "$cannot_run"; }

if [ "$(id -u)" -eq 0 ]; then
  if ! id -u "$sway_user" >/dev/null 2>&1; then
    # Two runs may race to create the user: either one's success is good.
    useradd --system --user-group --no-create-home --home-dir /nonexistent \
      --shell /usr/sbin/nologin "$sway_user" 2>/dev/null || id -u "$sway_user" >/dev/null
  fi
  sway_uid=$(id -u "$sway_user")
  sway_gid=$(id -g "$sway_user")
  as_sway_user=(setpriv --reuid="$sway_uid" --regid="$sway_gid" --clear-groups --)
else
  sway_uid=$(id -u)
  sway_gid=$(id -g)
  as_sway_user=()
fi

# base/sway: sway's runtime folder (its sockets, its config, its home); base/run: the
# command's runtime folder. Both 0700, each owned by the user who runs there; root reaches both.
base=$(mktemp -d "${TMPDIR:-/tmp}/tovrin-sway.XXXXXX")
chmod 711 "$base"
mkdir -m 700 "$base/sway" "$base/run"
cp "$config" "$base/sway/config"
chown -R "$sway_uid:$sway_gid" "$base/sway"
# The pointer is drawn into the output's picture: unless asked to show it, every cursor is
# transparent, for sway and the programs alike, so grim sees only what the windows painted.
cursor_environment=()
if [ "${TOVRIN_SWAY_CURSOR:-invisible}" != visible ]; then
  python3 "$here/../tests/wayland/invisible_cursor.py" "$base/icons"
  chmod -R a+rX "$base/icons"
  cursor_environment=(XCURSOR_PATH="$base/icons" XCURSOR_THEME=default XCURSOR_SIZE=24)
fi
log=${TOVRIN_SWAY_LOG:-$base/sway.log}

sway_pid=
devices_pid=
cleanup() {
  if [ -n "$devices_pid" ]; then
    kill "$devices_pid" 2>/dev/null || true
    wait "$devices_pid" 2>/dev/null || true
  fi
  if [ -n "$sway_pid" ]; then
    kill "$sway_pid" 2>/dev/null || true
    for _ in $(seq 1 50); do kill -0 "$sway_pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$sway_pid" 2>/dev/null || true
    wait "$sway_pid" 2>/dev/null || true
  fi
  rm -rf "$base"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

debug=()
[ "${TOVRIN_SWAY_DEBUG:-0}" = 1 ] && debug=(--debug)
started=$(date +%s%3N)
"${as_sway_user[@]}" env -i PATH="$PATH" HOME="$base/sway" XDG_RUNTIME_DIR="$base/sway" \
  "${cursor_environment[@]}" \
  WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 ${TOVRIN_SWAY_ENV:-} \
  sway --config "$base/sway/config" "${debug[@]}" >"$log" 2>&1 </dev/null &
sway_pid=$!

# sway answers on its IPC socket once its output exists. A loaded machine can take a while.
export SWAYSOCK=
for _ in $(seq 1 600); do
  if ! kill -0 "$sway_pid" 2>/dev/null; then
    echo "with-sway: sway ended at start:" >&2
    cat "$log" >&2
    exit "$cannot_run"
  fi
  for socket in "$base"/sway/sway-ipc.*.sock; do
    [ -S "$socket" ] && SWAYSOCK=$socket
  done
  [ -n "$SWAYSOCK" ] && swaymsg -t get_outputs 2>/dev/null | grep -q '"name": "HEADLESS-1"' && break
  sleep 0.1
done
swaymsg -t get_outputs >/dev/null 2>&1 ||
  { cat "$log" >&2; echo "with-sway: sway did not answer" >&2; exit 1; }

wayland_socket=
for socket in "$base"/sway/wayland-*; do
  [ -S "$socket" ] && wayland_socket=$socket && break
done
[ -n "$wayland_socket" ] || { cat "$log" >&2; echo "with-sway: no Wayland socket" >&2; exit 1; }

if [ -n "${TOVRIN_SWAY_RESOLUTION:-}${TOVRIN_SWAY_SCALE:-}" ]; then
  swaymsg output HEADLESS-1 resolution "${TOVRIN_SWAY_RESOLUTION:-1280x1024}" \
    scale "${TOVRIN_SWAY_SCALE:-1}" >/dev/null
fi

# The command's runtime folder belongs to the caller (Qt refuses one it does not own) and
# names sway's socket by a link, so WAYLAND_DISPLAY stays a plain name as in a session.
ln -s "$wayland_socket" "$base/run/$(basename "$wayland_socket")"
export XDG_RUNTIME_DIR=$base/run
export WAYLAND_DISPLAY=$(basename "$wayland_socket")
export XDG_SESSION_TYPE=wayland
export QT_QPA_PLATFORM=wayland
for setting in "${cursor_environment[@]}"; do export "${setting?}"; done
unset DISPLAY

# A mouse and a keyboard that stay plugged in (see tests/wayland/seat_devices.py): programs
# started before a test's own pointer or wtype's keyboard appears would otherwise miss their
# first events.
python3 "$here/../tests/wayland/seat_devices.py" >"$base/devices.log" 2>&1 &
devices_pid=$!
for _ in $(seq 1 200); do
  grep -q '^ready' "$base/devices.log" 2>/dev/null && break
  kill -0 "$devices_pid" 2>/dev/null || break
  sleep 0.05
done
grep -q '^ready' "$base/devices.log" ||
  { cat "$base/devices.log" >&2; echo "with-sway: no seat devices" >&2; exit 1; }
echo "with-sway: ready after $(( $(date +%s%3N) - started )) ms" >&2

status=0
"$@" || status=$?
exit "$status"
