#!/usr/bin/env bash
# Builds the driver, the component and their tests for 32- and 64-bit Windows with
# mingw-w64 and runs both under Wine (wine64, and wine32 for the i686 programs), among
# them a whole receipt through a Wine COM port against the emulator running natively.
#   scripts/windows_tests.sh [BUILD_ROOT]      (default: <repo>/build)
# Folders: BUILD_ROOT/win32, BUILD_ROOT/win64 (each with its Wine prefix in wine/),
# BUILD_ROOT/win-host (the native emulator; skipped when FISCAL_EMULATOR names one).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_root=$(mkdir -p "${1:-$root/build}" && cd "${1:-$root/build}" && pwd)
jobs=${FISCAL_JOBS:-$(nproc)}

install_missing() {
  local need=()
  command -v i686-w64-mingw32-g++ >/dev/null || need+=(g++-mingw-w64-i686)
  command -v x86_64-w64-mingw32-g++ >/dev/null || need+=(g++-mingw-w64-x86-64)
  command -v wine64 >/dev/null || [ -x /usr/lib/wine/wine64 ] || need+=(wine64)
  command -v localedef >/dev/null && [ -f /usr/share/i18n/locales/ru_RU ] || need+=(locales)
  [ -f /usr/src/googletest/CMakeLists.txt ] || need+=(googletest)
  command -v x86_64-w64-mingw32-widl >/dev/null || need+=(mingw-w64-tools)
  command -v xvfb-run >/dev/null || need+=(xvfb xauth)
  if ((${#need[@]})); then
    echo "installing: ${need[*]}"
    local sudo_cmd=""
    [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
    $sudo_cmd apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${need[@]}"
  fi
}

# GoogleTest from Debian's sources, built and installed for the target.
build_googletest() {
  local toolchain=$1 dir=$2
  [ -f "$dir/install/lib/cmake/GTest/GTestConfig.cmake" ] && return 0
  cmake -S /usr/src/googletest -B "$dir/build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$dir/install" >/dev/null
  cmake --build "$dir/build" -j"$jobs" >/dev/null
  cmake --install "$dir/build" >/dev/null
}

build_windows() {
  local arch=$1 dir=$2; shift 2
  local toolchain="$root/cmake/mingw-w64-$arch.cmake"
  build_googletest "$toolchain" "$dir/googletest"
  cmake -S "$root" -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DGTest_DIR="$dir/googletest/install/lib/cmake/GTest" \
    -DFISCAL_BUILD_BENCH=OFF "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
}

install_missing

emulator=${FISCAL_EMULATOR:-}
if [ -z "$emulator" ]; then
  echo "== native emulator for the Wine COM port test"
  cmake -S "$root" -B "$build_root/win-host" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DFISCAL_BUILD_TESTS=OFF -DFISCAL_BUILD_BENCH=OFF -DFISCAL_BUILD_COMPONENT=OFF >/dev/null
  cmake --build "$build_root/win-host" -j"$jobs" --target fiscal-emulator
  emulator="$build_root/win-host/emulator/fiscal-emulator"
fi
[ -x "$emulator" ] || { echo "no emulator program at $emulator" >&2; exit 1; }
emulator=$(realpath "$emulator")

echo "== 32-bit Windows build (i686-w64-mingw32)"
win32="$build_root/win32"
build_windows i686 "$win32" -DFISCAL_HOST_EMULATOR="$emulator"

echo "== 64-bit Windows build (x86_64-w64-mingw32)"
win64="$build_root/win64"
build_windows x86_64 "$win64" -DFISCAL_HOST_EMULATOR="$emulator"

wine_run="$root/cmake/wine-run.sh"
trap '"$wine_run" "$win64/wine" --stop; "$wine_run" "$win32/wine" --stop' EXIT
echo "== 64-bit tests under Wine"
"$wine_run" "$win64/wine" --check
ctest --test-dir "$win64" --output-on-failure -j"$jobs"
echo "== 32-bit tests under Wine"
"$wine_run" "$win32/wine" --check
ctest --test-dir "$win32" --output-on-failure -j"$jobs"
