#!/usr/bin/env bash
# Installs the candy button library from the build tree into a fresh prefix, builds a
# program outside the tree against that prefix alone, runs it, and checks that the library
# exports its public class and nothing of the layers inside it.
# Usage: installed_package_test.sh BUILD_DIR CONSUMER_SOURCE_DIR
set -euo pipefail
build=$1
consumer=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for component in CandyButton CandyButtonDevelopment; do
  cmake --install "$build" --prefix "$work/prefix" --component "$component" >/dev/null
done
lib=$(ls "$work"/prefix/lib*/libTovrinCandyButton.so.1)
[ -f "$work/prefix/include/tovrin/candy_button_widget.h" ] || fail "header not installed"
ls "$work"/prefix/lib*/cmake/TovrinCandyButton/TovrinCandyButtonConfigVersion.cmake >/dev/null ||
  fail "package version file not installed"
if grep -r -l -F "$build" "$work/prefix"; then fail "installed files name the build"; fi

exports=$(nm -D --defined-only -C "$lib")
grep -q 'tovrin::CandyButtonWidget::setColorScheme' <<<"$exports" || fail "public class not exported"
if grep -E '(forms|candy|subclass)::' <<<"$exports"; then fail "internal symbols exported"; fi

cmake -S "$consumer" -B "$work/consumer-build" -DCMAKE_PREFIX_PATH="$work/prefix" \
  -DCMAKE_BUILD_TYPE=Release >"$work/configure.log" || { cat "$work/configure.log"; fail "configure"; }
cmake --build "$work/consumer-build" -j2 >"$work/build.log" || { cat "$work/build.log"; fail "build"; }
"$work/consumer-build/consumer" | tee "$work/run.log"
grep -q "consumer: ok" "$work/run.log" || fail "consumer program"
echo PASS
