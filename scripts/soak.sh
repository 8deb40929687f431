#!/usr/bin/env bash
# A longer soak than the test command's: whole receipts through the driver while the emulator's
# replies come late, get lost, torn or cut, or wait behind long SYN runs or line noise.
#   scripts/soak.sh [RECEIPTS [RATE [SEED]]]      (default: 10000 receipts at 5 %, seed 1)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$root" -B "$root/build/native" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build/native" -j"$(nproc)" --target fiscal-soak >/dev/null
exec "$root/build/native/tests/soak/fiscal-soak" --receipts "${1:-10000}" --rate "${2:-0.05}" --seed "${3:-1}"
