#pragma once

// The command bytes the result-code derivation recognises (kOpenFiscalReceipt,
// kCloseFiscalReceipt, kCancelReceipt, kFiscalize) are among all the printer's.
#include "command_bytes.h"
