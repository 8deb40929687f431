#!/usr/bin/env bash
# Builds the driver and the emulator, then runs a shop session through the driver against the
# emulator on a pseudo-terminal, printing each log line and the printer's paper tape.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install_deps.sh" demo
cmake -S "$root" -B "$root/build/demo" -DCMAKE_BUILD_TYPE=Release -DFISCAL_BUILD_TESTS=OFF -DFISCAL_BUILD_BENCH=OFF \
  -DFISCAL_BUILD_COMPONENT=OFF -DFISCAL_BUILD_UTILITY=OFF >/dev/null
cmake --build "$root/build/demo" -j"$(nproc)" --target fiscal-demo >/dev/null
exec "$root/build/demo/demo/fiscal-demo"
