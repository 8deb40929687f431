#!/usr/bin/env bash
# Registers and unregisters the library with regsvr32 in every way, and checks
# the registry after each step with the check program's groups of cases.
#   registration_test.sh WINE_DIR LIBRARY.dll CHECK.exe
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
wine_run="$here/../../../cmake/wine-run.sh"
wine_dir=$1 library=$2 check=$3
dll="Z:$(echo "$library" | tr / '\\')"

step() { echo "== $*"; }
regsvr() { "$wine_run" "$wine_dir" regsvr32.exe /s "$@" "$dll"; }
expect() { "$wine_run" "$wine_dir" "$check" --gtest_filter="$1" --gtest_brief=1; }

"$wine_run" "$wine_dir" --check >/dev/null
regsvr /u >/dev/null 2>&1 || true
regsvr /u /n /i:user >/dev/null 2>&1 || true

step "regsvr32"
regsvr
expect 'Registered.*'
step "regsvr32 /u"
regsvr /u
expect 'Unregistered.*'
step "DllInstall user"
regsvr /n /i:user
expect 'PerUser.*'
step "DllInstall user, uninstall"
regsvr /u /n /i:user
expect 'Unregistered.*'
step "DllInstall USER (any letter case)"
regsvr /n /i:USER
expect 'PerUser.*'
regsvr /u /n /i:USER
step "DllInstall users (not per user)"
regsvr /n /i:users
expect 'Registered.*'
regsvr /u /n /i:users
expect 'Unregistered.*'
