#!/usr/bin/env bash
# Installs every package needed to build and test tessocli on a fresh Debian machine.
set -euo pipefail
packages=(
  g++ cmake ninja-build ccache pkg-config git
  nlohmann-json3-dev libtomlplusplus-dev libyaml-cpp-dev
  libcurl4-openssl-dev libssl-dev libidn-dev libfmt-dev libboost-url1.81-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev libcpp-httplib-dev
  openssl curl bash binutils
  jq time
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
