#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need.
set -euo pipefail
paquetes=(
  build-essential cmake ninja-build pkg-config clang-format-14
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-qpa-plugins libgl-dev qt6-translations-l10n
  qt6-image-formats-plugins
  qcoro-qt6-dev nlohmann-json3-dev libsqlite3-dev libqpdf-dev libgif-dev
  libgtest-dev libgmock-dev libbenchmark-dev libpoppler-cpp-dev poppler-utils qpdf
  fonts-dejavu-core fonts-noto-core fonts-noto-color-emoji fonts-symbola fonts-material-design-icons-iconfont
  xvfb xauth librsvg2-bin
  g++-mingw-w64-x86-64 wine64 fonts-wine nsis sqlite3 imagemagick
  curl desktop-file-utils appstream dpkg-dev lintian openbox wmctrl xdotool x11-utils
  python3-pyatspi at-spi2-core dbus-x11
)
faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
if ((${#faltan[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${faltan[@]}"
fi
