#!/usr/bin/env bash
# The settings page with a real window: a virtual display (Xvfb), a Wine prefix
# of its own that only this test starts on that display, the library
# registered there, and the emulator on a Wine COM port.
#   settings_page_wine_test.sh HOST_EMULATOR WINE_DIR LIBRARY.dll PROGRAM.exe
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
emulator=$1 wine_dir=$2 library=$3 program=$4
wine_run="$here/../../../cmake/wine-run.sh"
# The prefix's session must belong to this display: end any earlier one.
"$wine_run" "$wine_dir" --stop
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  export FISCAL_WINE_DISPLAY=$DISPLAY
  status=0
  "$1/with_registered_server.sh" "$3" "$4" "$1/../run_over_wine_com.sh" "$2" "$3" "$5" || status=$?
  "$1/../../../cmake/wine-run.sh" "$3" --stop
  exit $status' page-test "$here" "$emulator" "$wine_dir" "$library" "$program"
