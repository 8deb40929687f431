#!/usr/bin/env bash
# A script client that nobody here wrote: Wine's script host runs receipt.vbs
# against the registered library and the emulator on a Wine COM port. Checks
# the printed result codes and the sale and payment frames the printer got.
#   vbscript_receipt_test.sh HOST_EMULATOR WINE_DIR LIBRARY.dll SCRIPT_HOST
# SCRIPT_HOST is the script host of the library's width (a 32-bit library needs
# the 32-bit host, as on Windows).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
emulator=$1 wine_dir=$2 library=$3 script_host=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
iconv -f UTF-8 -t CP1251 "$here/receipt.vbs" >"$work/receipt.vbs"
script="Z:$(echo "$work/receipt.vbs" | tr / '\\')"

FISCAL_EMULATOR_LOG="$work/traffic" "$here/with_registered_server.sh" "$wine_dir" "$library" \
  "$here/../run_over_wine_com.sh" "$emulator" "$wine_dir" "$script_host" //nologo "$script" 12 \
  | tr -d '\r' | tee "$work/output"

fail() { echo "FAILED: $*" >&2; echo "--- traffic" >&2; cat "$work/traffic" >&2; exit 1; }
for step in Connect OpenCheck Sale CloseCheck ResultCode; do
  grep -qx "$step=0" "$work/output" || fail "$step did not give 0"
done
# The sale: "Молоко" in Windows-1251, department 1, tax group Б, 75.25 × 3.
sale="CC EE EB EE EA EE 09 31 09 C1 37 35 2E 32 35 2A 33 2E 30 30 30"
grep -q "^RX .* 31 $sale " "$work/traffic" || fail "no sale frame with: $sale"
# The payment: cash 300.00.
grep -q "^RX .* 35 0A 09 50 2B 33 30 30 2E 30 30 " "$work/traffic" || fail "no payment of 300.00 in cash"
echo "script receipt printed"
