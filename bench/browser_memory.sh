#!/usr/bin/env bash
# Memory over time of the browser window (tests/browser's memory probe): resident memory of the
# program and its Qt WebEngine processes together after the first open and close of the window
# and after 30 more, and after the first of 31 page loads in one window and after the rest.
# Each later figure is shown as a ratio to the first (target: within 10%), with the renderer
# processes left while the window is closed (target: none).
# Usage: bench/browser_memory.sh BUILD_DIR
set -uo pipefail
build=${1:?usage: bench/browser_memory.sh BUILD_DIR}
probe=$build/tests/browser/browser_memory_probe
if [ ! -x "$probe" ]; then
  echo "skipped: $probe is not built"
  exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A profile of its own, so that earlier runs' caches do not count.
export XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config
"$probe" 2> "$work/stderr" || { echo "failed:"; tail -5 "$work/stderr"; exit 1; }
