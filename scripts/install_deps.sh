#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need, when missing.
set -euo pipefail
#   install_deps.sh          everything the tests need
#   install_deps.sh demo     only what the demo needs (a compiler and CMake)
packages=(cmake g++ make libgtest-dev libgmock-dev googletest libbenchmark-dev
          g++-mingw-w64-i686 g++-mingw-w64-x86-64 wine64 locales
          qt6-base-dev fonts-dejavu-core
          clang libclang-rt-14-dev libfuzzer-14-dev)
[ "${1:-}" = demo ] && packages=(cmake g++ make)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
