#!/usr/bin/env bash
# First page: the browser window opened as the launcher does it (tests/browser's probe) against a
# bare Qt WebEngine program, both loading the same page from a loopback server. Runs them
# alternately, N times each, and prints the medians (ms from the start of main to loadFinished)
# and their ratio.
# Usage: bench/browser_first_page.sh BUILD_DIR
set -uo pipefail
build=${1:?usage: bench/browser_first_page.sh BUILD_DIR}
runs=${RUNS:-5}
probe=$build/tests/browser/browser_first_page_probe
bare=$build/bench/bare_webengine_page
for program in "$probe" "$bare"; do
  if [ ! -x "$program" ]; then
    echo "skipped: $program is not built"
    exit 0
  fi
done

work=$(mktemp -d)
server_pid=
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/site" "$work/home"
cat >"$work/site/index.html" <<'PAGE'
<!DOCTYPE html><html><head><meta charset="utf-8"><title>first page</title></head>
<body><h1>Tovrin</h1><p>A small page served from the loopback interface.</p></body></html>
PAGE
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server --bind 127.0.0.1 --directory "$work/site" "$port" >/dev/null 2>&1 &
server_pid=$!
for _ in $(seq 1 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null && break
  sleep 0.1
done
url="http://127.0.0.1:$port/index.html"

# Both programs see the same environment: no display means Qt's offscreen platform; Chromium's
# sandbox cannot run as root. The browser window keeps its profile in a throw-away home.
[ -z "${DISPLAY:-}" ] && export QT_QPA_PLATFORM=offscreen
[ "$(id -u)" = 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
export XDG_DATA_HOME=$work/home/data XDG_CACHE_HOME=$work/home/cache XDG_CONFIG_HOME=$work/home/config

measure() {  # program -> ms on stdout, or nothing on failure
  timeout 120 "$1" "$url" 2>/dev/null | tail -n 1
}

probe_times=()
bare_times=()
for _ in $(seq 1 "$runs"); do
  bare_times+=("$(measure "$bare")")
  probe_times+=("$(measure "$probe")")
done

median() { printf '%s\n' "$@" | grep -E '^[0-9]+$' | sort -n | awk '{a[NR]=$1} END {if (NR) print a[int((NR+1)/2)]}'; }
probe_median=$(median "${probe_times[@]}")
bare_median=$(median "${bare_times[@]}")
echo "runs: $runs each, alternating"
echo "bare QWebEngineView: ${bare_times[*]} ms; median ${bare_median:-failed} ms"
echo "browser window BrowserWindow: ${probe_times[*]} ms; median ${probe_median:-failed} ms"
if [ -z "$probe_median" ] || [ -z "$bare_median" ] || [ "$bare_median" -eq 0 ]; then
  echo "ratio: not available"
  exit 1
fi
awk -v p="$probe_median" -v b="$bare_median" 'BEGIN { printf "ratio BrowserWindow / bare: %.2f\n", p / b
  printf "goal | first page, cold: browser window / bare QWebEngineView | %.2f | 1.10\n", p / b }'
