#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program and the tests need.
# Idempotent and quiet: does nothing when every package is already there.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libqt6svg6 libxkbcommon-dev libgl-dev libfontconfig-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libgsf-1-dev libfreexl-dev
  fonts-crosextra-carlito fonts-dejavu-core
  poppler-utils python3 python3-xlrd python3-jsonschema
  cups cups-client cups-bsd printer-driver-cups-pdf libcups2-dev
  clang-14 libclang-rt-14-dev
  xvfb xauth
  libreoffice-calc-nogui
  qt6-svg-dev
  desktop-file-utils shared-mime-info
  bindfs
  dpkg-dev lintian
  libqt6sql6-sqlite libqt6sql6-psql postgresql
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq >/dev/null
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
