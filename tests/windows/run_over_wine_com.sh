#!/usr/bin/env bash
# Runs a Windows test program against the emulator through a Wine COM port.
#   run_over_wine_com.sh HOST_EMULATOR WINE_DIR PROGRAM.exe [ARGS...]
# With FISCAL_EMULATOR_LOG set, the emulator's traffic log is copied there at the end.
# The emulator runs natively on a pseudo-terminal behind a fixed link,
# WINE_DIR/ports/COM12. The prefix's registry (HKLM\Software\Wine\Ports) maps COM12
# to that link, so the value never changes between runs and Wine's device manager
# makes the same mapping whenever it starts; the dosdevices link makes it take
# effect in a Wine session that is already running.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
wine_run="$here/../../cmake/wine-run.sh"
emulator=$1 wine_dir=$2 program=$3
shift 3
com=12  # above 9, so the \\.\COM path form is exercised

"$wine_run" "$wine_dir" --check >/dev/null
work=$(mktemp -d)
source "$here/../emulator_link.sh"
cleanup() {
  stop_emulator
  # A caller that checks the printer's traffic names a file for it.
  if [ -n "${FISCAL_EMULATOR_LOG:-}" ]; then cp "$work/emulator.out" "$FISCAL_EMULATOR_LOG" || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$wine_dir/ports"
link="$wine_dir/ports/COM$com"
start_emulator "$emulator" "$link" "$work/emulator.out"

"$wine_run" "$wine_dir" reg.exe add 'HKLM\Software\Wine\Ports' /v "COM$com" /d "$link" /f >/dev/null
ln -sfn "$link" "$wine_dir/prefix/dosdevices/com$com"
# Lines of an earlier run must not count.
rm -rf "$(dirname "$program")/logs"
status=0
FISCAL_TEST_COM=$com "$wine_run" "$wine_dir" "$program" "$@" || status=$?
if [ "$status" -ne 0 ]; then
  echo "--- emulator traffic" >&2
  cat "$work/emulator.out" >&2
fi
exit "$status"
