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
# Whether the package is installed for this machine: built for its own
# architecture, or for every one. A bare name asks dpkg-query about every
# architecture it holds, so a library installed for another processor only
# (a cross build's) answers too, and is not enough.
installed_here() {
  local states
  states=$(dpkg-query -W -f='${Architecture} ${db:Status-Status}\n' "$1" 2>/dev/null || true)
  grep -qx -e "$native installed" -e "all installed" <<<"$states"
}
missing=()
for p in "${packages[@]}"; do
  # apt takes the architecture as it is for one built for every processor.
  installed_here "$p" || missing+=("$p:$native")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
