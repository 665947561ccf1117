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
native=$(dpkg --print-architecture)
# What dpkg holds of each package, one line an instance: a bare name answers
# for every architecture, so a library installed for another processor only
# (a cross build's) answers too. One call for them all: this runs before
# every build.
declare -A here=()
while read -r name arch state; do
  if [ "$state" = installed ] && { [ "$arch" = "$native" ] || [ "$arch" = all ]; }; then here[$name]=1; fi
done < <(dpkg-query -W -f='${Package} ${Architecture} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  # apt takes the architecture as it is for one built for every processor.
  [ -n "${here[$p]:-}" ] || missing+=("$p:$native")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
