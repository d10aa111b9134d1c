# The desktop's own tools as the desktop test scripts use them (source this file): waits that
# end on their condition or on their deadline, never on a set time, and windows found with
# xdotool as the window manager shows them.

# Runs COMMAND every 50 ms until it succeeds (status 0) or SECONDS have passed (status 1).
# Usage: eventually SECONDS COMMAND [ARGS...]
eventually() {
  local deadline=$(( $(date +%s%3N) + $1 * 1000 ))
  shift
  until "$@"; do
    [ "$(date +%s%3N)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# The first shown window that `xdotool search --onlyvisible ARGS` finds, or nothing.
shown_window() { xdotool search --onlyvisible "$@" 2>/dev/null | head -n1 || true; }

# Whether `xdotool search --onlyvisible ARGS` finds a shown window.
window_shown() { [ -n "$(shown_window "$@")" ]; }

# Whether the window manager has WINDOW minimized.
window_hidden() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN; }

# Whether WINDOW has the keyboard focus.
window_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
