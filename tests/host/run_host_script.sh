#!/usr/bin/env bash
# Runs the host program on a script against the emulator program natively.
#   run_host_script.sh EMULATOR HOST LIBRARY SCRIPT
# The emulator's pseudo-terminal is COM7 through a link in a private folder;
# the settings file and the device logs go to that folder too.
set -euo pipefail
emulator=$1 host=$2 library=$3 script=$4
work=$(mktemp -d)
source "$(dirname "$0")/../emulator_link.sh"
cleanup() {
  stop_emulator
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/ports" "$work/appdata"
start_emulator "$emulator" "$work/ports/COM7" "$work/emulator.out"

status=0
FISCAL_COM_DIR="$work/ports" FISCAL_TEST_COM=7 OLVIN_COMMON_APPDATA="$work/appdata" FISCAL_LOG_DIR="$work/logs" \
  "$host" "$library" "$script" || status=$?
if [ "$status" -ne 0 ]; then
  echo "--- emulator traffic" >&2
  cat "$work/emulator.out" >&2
fi
exit "$status"
