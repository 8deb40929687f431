#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need, when missing.
#   install_deps.sh          everything the tests need
#   install_deps.sh demo     only what the demo needs (a compiler and CMake)
set -euo pipefail
packages=(cmake g++ make libgtest-dev libgmock-dev googletest libbenchmark-dev
          g++-mingw-w64-i686 g++-mingw-w64-x86-64 mingw-w64-tools wine64 wine32:i386 locales
          qt6-base-dev qt6-serialport-dev fonts-dejavu-core xvfb xauth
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
  # 32-bit Wine runs the i686 builds' tests (the 1C hosts in shops are mostly 32-bit).
  if [[ " ${missing[*]} " == *":i386 "* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    $sudo_cmd dpkg --add-architecture i386
  fi
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
