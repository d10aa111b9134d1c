#!/usr/bin/env bash
# Installs the Debian packages the project needs to build, run and test.
# Does nothing when everything is already present.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-qpa-plugins
  qt6-tools-dev qt6-translations-l10n
  qt6-declarative-dev qt6-declarative-dev-tools qml-qt6
  qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtqml qml6-module-qtqml-workerscript
  qml6-module-qttest qml6-module-qtquick-controls qml6-module-qtquick-templates
  qt6-webengine-dev qt6-webengine-dev-tools libqt6webenginecore6-bin
  libgl-dev libglx-dev libegl-dev libvulkan-dev libxkbcommon-dev libfontconfig-dev
  libgtest-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format clang-tidy
  fonts-wqy-microhei
  xvfb xauth openbox xdotool x11-utils x11-xserver-utils wmctrl
  qt6-wayland sway grim wtype
  dbus dbus-x11 dunst libglib2.0-bin at-spi2-core python3-pyatspi
  python3-xlib gdb poppler-utils
  python3
  dpkg-dev desktop-file-utils appstream lintian
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}" >&2
  echo "Run 'sudo make deps' (or install them with apt-get) first." >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
