#!/usr/bin/env bash
# Installs the candy button's QML module from the build tree into a fresh prefix, builds a
# program outside the tree against that prefix alone and runs it, runs a document with Qt's
# qml tool through QML_IMPORT_PATH, and checks what the module's library exports.
# Usage: installed_module_test.sh BUILD_DIR CONSUMER_SOURCE_DIR QML_TOOL
set -euo pipefail
build=$1
consumer=$2
qml_tool=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for component in CandyButton CandyButtonQuick CandyButtonDevelopment; do
  cmake --install "$build" --prefix "$work/prefix" --component "$component" >/dev/null
done
lib=$(ls "$work"/prefix/lib*/libTovrinCandyButtonQuick.so.1)
module=$(dirname "$(find "$work/prefix" -path '*/qml/Tovrin/CandyButton/qmldir')")
for file in qmldir tovrin_candybutton.qmltypes libtovrincandybuttonplugin.so; do
  [ -f "$module/$file" ] || fail "$file not installed in the module's folder"
done
[ -f "$work/prefix/include/tovrin/candy_button_item.h" ] || fail "header not installed"
if grep -r -l -F "$build" "$work/prefix"; then fail "installed files name the build"; fi
# The plugin loads the library installed beside it, not the build tree's.
case "$(ldd "$module/libtovrincandybuttonplugin.so" | sed -n 's/^\s*libTovrinCandyButtonQuick\.so\.1 => \(\S*\) .*/\1/p')" in
  "$work/prefix"/*) ;;
  *) fail "the installed plugin does not load the installed library" ;;
esac

exports=$(nm -D --defined-only -C "$lib")
grep -q 'tovrin::CandyButtonItem::setColorScheme' <<<"$exports" || fail "item class not exported"
if grep -E '(forms|candy|subclass)::' <<<"$exports"; then fail "internal symbols exported"; fi

cmake -S "$consumer" -B "$work/consumer-build" -DCMAKE_PREFIX_PATH="$work/prefix" \
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_BUILD_TYPE=Release >"$work/configure.log" ||
  { cat "$work/configure.log"; fail "configure"; }
cmake --build "$work/consumer-build" -j2 >"$work/build.log" || { cat "$work/build.log"; fail "build"; }
"$work/consumer-build/quick_consumer" | tee "$work/run.log"
grep -q "consumer: ok" "$work/run.log" || fail "consumer program"

QML_IMPORT_PATH="$(dirname "$(dirname "$module")")" "$qml_tool" "$consumer/consumer.qml" \
  >"$work/qml.log" 2>&1 || { cat "$work/qml.log"; fail "qml tool"; }
cat "$work/qml.log"
grep -q "qml consumer: ok" "$work/qml.log" || fail "the document run by qml"
echo PASS
