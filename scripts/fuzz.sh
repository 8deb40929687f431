#!/usr/bin/env bash
# Builds the exchange fuzzer with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs it from the seed corpus in fuzz/corpus for a while.
#   scripts/fuzz.sh [SECONDS] [BUILD_DIR]      (default: 60 seconds, <repo>/build/fuzz)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
dir=${2:-$root/build/fuzz}
CXX=clang++ cmake -S "$root/fuzz" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" -j"$(nproc)"
# New inputs go to a scratch folder; the corpus in the tree stays as it is.
rm -rf "$dir/work" && mkdir -p "$dir/work"
"$dir/exchange_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  "$dir/work" "$root/fuzz/corpus"
