#!/usr/bin/env bash
# The installed layout and the Debian package: laid out as a desktop application, valid for
# the desktop's and AppStream's validators and for lintian, naming no folder of the build, and
# runnable from where it was unpacked.
# Usage: package_test.sh BUILD_DIR SOURCE_DIR APP_ID
set -euo pipefail
build=$(cd "${1:?usage: package_test.sh BUILD_DIR SOURCE_DIR APP_ID}" && pwd)
source=$(cd "${2:?}" && pwd)
app_id=${3:?}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# What a user runs from an unpacked or installed tree: --version, and --screenshot off screen.
runs_from() {
  local program=$1
  "$program" --version | grep -q 'ProductName: Tovrin综合应用' || fail "$program --version"
  "$program" --screenshot "$work/shot.png" || fail "$program --screenshot"
  [ "$(head -c 8 "$work/shot.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    fail "$program --screenshot wrote no PNG"
  rm "$work/shot.png"
}

# "WIDTHxHEIGHT" of a PNG file, from its header.
png_size() {
  python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' "$1"
}

check_layout() {
  local root=$1
  [ -x "$root/bin/tovrin" ] || fail "no bin/tovrin"
  [ -f "$root/lib/tovrin/libtovrin_browser_engine.so" ] || fail "no private engine module"
  desktop-file-validate "$root/share/applications/$app_id.desktop" || fail "desktop file"
  appstreamcli validate --no-net "$root/share/metainfo/$app_id.metainfo.xml" || fail "metainfo"
  for size in 16 22 24 32 48 64 128 256; do
    local icon=$root/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "icon $icon"
  done
  # The copies must not depend on, nor tell about, the tree they were built in.
  if grep -r -l -F -e "$build" -e "$source" "$root"; then fail "files name the build"; fi
  runs_from "$root/bin/tovrin"
}

echo "== cmake --install"
cmake --install "$build" --prefix "$work/installed" >/dev/null
check_layout "$work/installed"

echo "== Debian package"
(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/tovrin_*.deb)
dpkg-deb -x "$deb" "$work/unpacked"
check_layout "$work/unpacked/usr"
dpkg-deb -f "$deb" Depends | tee "$work/depends"
for needed in libqt6widgets6 libqt6webenginewidgets6 qt6-qpa-plugins libxcb-cursor0 \
              libqt6webenginecore6-bin qt6-wayland qt6-translations-l10n; do
  grep -q "$needed" "$work/depends" || fail "Depends lacks $needed"
done
lintian --no-tag-display-limit "$deb" | tee "$work/lintian"
if grep -q '^E:' "$work/lintian"; then fail "lintian found errors"; fi
echo PASS
