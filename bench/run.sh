#!/usr/bin/env bash
# Runs every benchmark of the build directory given as $1: the Google Benchmark programs
# (*_bench) and the side-by-side scripts (bench/*.sh other than this one). Each prints its
# ratios with a goal as "goal | FIGURE | RATIO | MOST"; the run ends with one table of them.
# The exit status says whether every benchmark ran, not whether every goal was met.
set -uo pipefail
build=${1:?usage: bench/run.sh BUILD_DIR}
here=$(cd "$(dirname "$0")" && pwd)
output=$(mktemp)
trap 'rm -f "$output"' EXIT
status=0

run() {
  echo "== $1"
  shift
  "$@" 2>&1 | tee -a "$output"
  local code=${PIPESTATUS[0]}
  if [ "$code" -ne 0 ]; then
    echo "failed with exit status $code" | tee -a "$output"
    status=1
  fi
}

for program in "$build"/bench/*_bench; do
  [ -x "$program" ] || continue
  run "$(basename "$program")" "$program" --benchmark_counters_tabular=true
done
for script in "$here"/*.sh; do
  [ "$(basename "$script")" = run.sh ] && continue
  run "$(basename "$script")" bash "$script" "$build"
done

echo
echo "== goals"
awk -F' [|] ' '
  /^goal [|] / {
    met = ($3 + 0 <= $4 + 0) ? "yes" : "no"
    printf "%-72s %6s %8s  %s\n", $2, $3, $4, met
    ++rows
  }
  BEGIN { printf "%-72s %6s %8s  %s\n", "figure", "ratio", "at most", "met" }
  END { if (!rows) print "(no benchmark printed a goal)" }
' "$output"
exit $status
