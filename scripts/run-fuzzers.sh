#!/usr/bin/env bash
# Runs each libFuzzer target of a fuzz build for SECONDS seconds, one after the other, starting
# from its seed corpus in fuzz/corpus (new inputs go to a scratch folder; the seeds stay as they
# are) with its dictionary fuzz/<target>.dict when there is one. Prints each target's executions; exits non-zero on the first finding, whose input is
# kept in BUILD_DIR/findings.
# Usage: scripts/run-fuzzers.sh BUILD_DIR SECONDS
set -euo pipefail
build=${1:?usage: scripts/run-fuzzers.sh BUILD_DIR SECONDS}
seconds=${2:?usage: scripts/run-fuzzers.sh BUILD_DIR SECONDS}
here=$(cd "$(dirname "$0")/.." && pwd)
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/findings"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for target in design_reader candy_render_args subclass_ops; do
  mkdir -p "$scratch/$target"
  dict=()
  [ -f "$here/fuzz/$target.dict" ] && dict=(-dict="$here/fuzz/$target.dict")
  echo "== ${target}_fuzzer, ${seconds} s"
  if ! "$build/fuzz/${target}_fuzzer" -max_total_time="$seconds" -print_final_stats=1 \
      -timeout=20 -rss_limit_mb=3000 -artifact_prefix="$build/findings/$target-" "${dict[@]}" \
      "$scratch/$target" "$here/fuzz/corpus/$target" >"$scratch/$target.log" 2>&1; then
    tail -40 "$scratch/$target.log"
    exit 1
  fi
  grep -E '^stat::number_of_executed_units|^Done' "$scratch/$target.log" || true
done
