#!/usr/bin/env bash
# examples/candy_button_demo as a user outside this repository builds it: the candy button's
# install components laid out in a fresh prefix, the example configured against that prefix
# alone, built, and run with its self-test, which clicks every button and saves the window.
# The prefix and the built example stay in WORK_DIR for the desktop test of the example.
# Usage: candy_button_demo_test.sh BUILD_DIR SOURCE_DIR WORK_DIR
set -euo pipefail
build=$(cd "${1:?usage: candy_button_demo_test.sh BUILD_DIR SOURCE_DIR WORK_DIR}" && pwd)
source=$(cd "${2:?}" && pwd)
work=${3:?}
rm -rf "$work"
mkdir -p "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }
prefix=$work/prefix

echo "== cmake --install (candy button components only)"
for component in CandyButton CandyButtonDevelopment CandyButtonDesigner; do
  cmake --install "$build" --prefix "$prefix" --component "$component" >/dev/null
done
[ ! -e "$prefix/bin/tovrin" ] || fail "the launcher came with the candy button's components"

echo "== configure and build the example"
cmake -S "$source/examples/candy_button_demo" -B "$work/demo" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF >"$work/configure.log" ||
  { cat "$work/configure.log"; fail "configure"; }
package_dir=$(sed -n 's/^TovrinCandyButton_DIR:PATH=//p' "$work/demo/CMakeCache.txt")
case "$package_dir" in
  "$prefix"/*) ;;
  *) fail "the package was found in \"$package_dir\", not under the prefix" ;;
esac
cmake --build "$work/demo" -j 2 >"$work/build.log" || { cat "$work/build.log"; fail "build"; }

# The program and the Designer plugin load the installed library, not the build tree's.
library_of() {
  ldd "$1" | sed -n 's/^\s*libTovrinCandyButton\.so\.1 => \(\S*\) .*/\1/p'
}
demo=$work/demo/candy_button_demo
case "$(library_of "$demo")" in
  "$prefix"/*) ;;
  *) fail "the example loads \"$(library_of "$demo")\"" ;;
esac
plugin=$(find "$prefix" -path '*/qt6/plugins/designer/*.so')
[ -n "$plugin" ] || fail "no Designer plugin under $prefix"
case "$(library_of "$plugin")" in
  "$prefix"/*) ;;
  *) fail "the installed Designer plugin loads \"$(library_of "$plugin")\"" ;;
esac

echo "== run the example's self-test"
"$demo" --selftest "$work/demo.png" || fail "the example's self-test"
[ "$(head -c 8 "$work/demo.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
  fail "the self-test wrote no PNG"
echo PASS
