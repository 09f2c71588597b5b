#!/usr/bin/env bash
# Installs the Debian 12 packages the project needs, those that are missing.
#   (no option)    building, running, testing, fuzzing, benchmarks and the package:
#                  what CI runs
#   --build-only   building the programs and running them (with -DBUILD_TESTING=OFF):
#                  the compiler, CMake, the libraries and the fonts, no test tools
set -euo pipefail
build=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libcairo2-dev libfreetype-dev libfontconfig-dev
  fonts-ipafont-gothic fonts-liberation2 fonts-morisawa-bizud-gothic
)
rest=(
  dpkg-dev file lintian desktop-file-utils
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  clang libclang-rt-14-dev
  xvfb xauth openbox libxtst6
)
case "${1:-}" in
  "") packages=("${build[@]}" "${rest[@]}") ;;
  --build-only) packages=("${build[@]}") ;;
  *)
    echo "usage: bash tools/install-deps.sh [--build-only]" >&2
    exit 2
    ;;
esac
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
