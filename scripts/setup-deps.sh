#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Quarrendel need.
# Safe to run again: it only asks apt for packages that are not installed yet.
set -euo pipefail

# xfonts-base: the X core fonts in which SDL draws the message box of a second start.
packages=(
  build-essential cmake pkg-config clang libclang-rt-dev
  libsdl2-dev libpng-dev libjpeg-dev zlib1g-dev libzip-dev libxml2-dev
  libogg-dev libvorbis-dev librtaudio-dev
  libcairo2-dev libfreetype-dev fonts-dejavu-core fonts-dejavu-extra
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libx11-dev xvfb xfonts-base
  ninja-build lld zip unzip python3
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then as_root=(sudo); fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
