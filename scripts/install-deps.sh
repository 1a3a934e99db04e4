#!/usr/bin/env bash
# Installs the Debian 12 packages the game, its server, its tests and its tools need.
# Safe to run again: it asks apt only for what is missing.
set -euo pipefail

PACKAGES=(
  cmake g++ make pkg-config git
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  nlohmann-json3-dev libboost1.81-dev libssl-dev libsqlite3-dev libpq-dev libsodium-dev
  libgtest-dev libgmock-dev libbenchmark-dev libtweeny-dev
  fonts-noto-cjk fontconfig libfontconfig-dev
  xvfb xauth xdotool imagemagick python3
  postgresql
  clang libclang-rt-14-dev
  nginx-light wrk slowhttptest
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
# nginx must not start a system service on port 80 as a side effect of the install.
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
