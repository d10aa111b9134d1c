#!/usr/bin/env bash
# Lints the C++ of the tree: clang-format against .clang-format and clang-tidy against
# .clang-tidy (the naming convention and the bug-finding checks). Any finding fails the run.
#   scripts/lint.sh          every C++ file of the tree
#   scripts/lint.sh BASE     the C++ files changed since BASE (a commit, or a range A..B)
# clang-tidy reads the compile commands of a configured build: BUILD_DIR, default build/release.
# It needs the files generated at build time (moc, uic), so build first.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build_dir=${BUILD_DIR:-build/release}
jobs=${JOBS:-$(nproc)}
compile_commands=$build_dir/compile_commands.json

if [ ! -f "$compile_commands" ]; then
  echo "lint: $compile_commands not found; configure and build first (make build)" >&2
  exit 2
fi

if [ $# -gt 0 ]; then
  mapfile -t files < <(git diff --name-only --diff-filter=ACMR "$1" -- '*.cpp' '*.h')
else
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
fi
if [ ${#files[@]} -eq 0 ]; then
  echo "lint: no C++ files to check"
  exit 0
fi

# clang-tidy runs on the sources the build compiles; a header is checked through them, so a
# changed header brings in the sources that include it by name.
declare -A compiled=()
while IFS= read -r source; do compiled[$source]=1; done < <(python3 -c '
import json, os, sys
for entry in json.load(open(sys.argv[1])):
    print(os.path.relpath(os.path.join(entry["directory"], entry["file"]), sys.argv[2]))' \
  "$compile_commands" "$root")
declare -A wanted=()
for file in "${files[@]}"; do
  if [ -n "${compiled[$file]:-}" ]; then
    wanted[$file]=1
  elif [ $# -gt 0 ] && [[ $file == *.h ]]; then
    name=$(basename "$file")
    for source in "${!compiled[@]}"; do
      if [[ $source != "$build_dir"/* ]] &&
          grep -qE "#include \"([a-z_/.-]*/)?$name\"" "$source" 2>/dev/null; then
        wanted[$source]=1
      fi
    done
  fi
done

status=0
echo "lint: clang-format on ${#files[@]} files"
if ! printf '%s\0' "${files[@]}" | xargs -0 -n 16 -P "$jobs" clang-format --dry-run -Werror; then
  status=1
fi

sources=("${!wanted[@]}")
if [ ${#sources[@]} -gt 0 ]; then
  echo "lint: clang-tidy on ${#sources[@]} sources ($jobs at a time)"
  # Headers of the tree and of the layers' include folders in the build; not the generated ones.
  escaped=$(printf '%s' "$root" | sed 's/[.[\*^$()+?{|]/\\&/g')
  filter="^$escaped/((src|tests|tools|bench|fuzz)/|$build_dir/layers/)"
  log=$(mktemp -d)
  trap 'rm -rf "$log"' EXIT
  if ! printf '%s\0' "${sources[@]}" | xargs -0 -I{} -P "$jobs" sh -c \
      'clang-tidy --quiet -p "$1" --header-filter="$2" "$3" >"$4/$(echo "$3" | tr / _).log" 2>&1' \
      _ "$build_dir" "$filter" {} "$log"; then
    status=1
  fi
  # A header included by many sources is reported once, under its path in the tree.
  cat "$log"/*.log | sed -E "s#$escaped/$build_dir/layers/[a-z]+/#src/#; s#^$escaped/##" \
    | { grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' || true; } \
    | sort -t: -k1,1 -k2,2n -k3,3n | uniq
  if grep -qE ': (warning|error):' "$log"/*.log; then
    status=1
  fi
fi
exit $status
