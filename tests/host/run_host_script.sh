#!/usr/bin/env bash
# Runs the host program on a script against the emulator program natively.
#   run_host_script.sh EMULATOR HOST LIBRARY SCRIPT
# The emulator's pseudo-terminal is COM7 through a link in a private folder;
# the settings file and the device logs go to that folder too.
set -euo pipefail
emulator=$1 host=$2 library=$3 script=$4
work=$(mktemp -d)
emulator_pid=
cleanup() {
  if [ -n "$emulator_pid" ]; then
    kill "$emulator_pid" 2>/dev/null || true
    wait "$emulator_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/ports" "$work/appdata"
"$emulator" --link "$work/ports/COM7" >"$work/emulator.out" 2>&1 &
emulator_pid=$!
for _ in $(seq 100); do
  grep -q '^link: ' "$work/emulator.out" && break
  kill -0 "$emulator_pid" 2>/dev/null || break
  sleep 0.1
done
grep -q '^link: ' "$work/emulator.out" || { echo "the emulator did not start" >&2; cat "$work/emulator.out" >&2; exit 1; }

status=0
FISCAL_COM_DIR="$work/ports" FISCAL_TEST_COM=7 OLVIN_COMMON_APPDATA="$work/appdata" FISCAL_LOG_DIR="$work/logs" \
  "$host" "$library" "$script" || status=$?
if [ "$status" -ne 0 ]; then
  echo "--- emulator traffic" >&2
  cat "$work/emulator.out" >&2
fi
exit "$status"
