#!/usr/bin/env bash
# Installs the Debian packages the build, the programs and the tests need,
# when any is missing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  libwxgtk3.2-dev libusb-dev libmd-dev
  libgtest-dev
  xvfb xauth fonts-dejavu-core imagemagick
  gputils srecord python3-intelhex
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
