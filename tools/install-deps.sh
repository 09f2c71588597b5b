#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running, testing and packaging need.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  dpkg-dev file lintian desktop-file-utils
  libsdl2-dev libcairo2-dev libfreetype-dev libfontconfig-dev
  fonts-ipafont-gothic fonts-liberation2 fonts-morisawa-bizud-gothic
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  clang libclang-rt-14-dev
  xvfb xauth openbox libxtst6
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
