#pragma once

class TK530KZ1C;

// The search for the next port and speed at which the printer answers: ports
// after `com` up to 16, at each port the baud indices from `speed` (at least
// 0) up to 7. Found: com and speed name it, the port stays open, true.
// Otherwise both stay as given (speed raised to 0) and the last port that
// opened stays open.
bool FindNextDevice(TK530KZ1C& device, int& com, int& speed);
