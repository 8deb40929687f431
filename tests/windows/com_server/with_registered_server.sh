#!/usr/bin/env bash
# Registers the library in the Wine prefix, then runs the command.
#   with_registered_server.sh WINE_DIR LIBRARY.dll COMMAND [ARGS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
wine_run="$here/../../../cmake/wine-run.sh"
wine_dir=$1 library=$2
shift 2
"$wine_run" "$wine_dir" --check >/dev/null
"$wine_run" "$wine_dir" regsvr32.exe /s "Z:$(echo "$library" | tr / '\\')"
exec "$@"
