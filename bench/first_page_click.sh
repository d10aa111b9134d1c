#!/usr/bin/env bash
# Click to page in the running launcher: the first page button clicked at once and after a rest
# of the pointer (which warms the engine), side by side with a bare Qt WebEngine program started
# at the click (bench/first_page_click.py; needs an X desktop, as `make bench` gives it).
# Usage: bench/first_page_click.sh BUILD_DIR
set -uo pipefail
build=${1:?usage: bench/first_page_click.sh BUILD_DIR}
here=$(cd "$(dirname "$0")" && pwd)
program=$build/bin/tovrin
bare=$build/bench/bare_webengine_page
for needed in "$program" "$bare"; do
  if [ ! -x "$needed" ]; then
    echo "skipped: $needed is not built"
    exit 0
  fi
done
if [ -z "${DISPLAY:-}" ]; then
  echo "skipped: no X desktop (run it through scripts/with-desktop.sh)"
  exit 0
fi
exec /usr/bin/python3 "$here/first_page_click.py" --runs "${RUNS:-3}" --rests 0,1.0 --bare "$bare" "$program"
