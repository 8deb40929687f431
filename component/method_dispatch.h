#pragma once

#include "method_table.h"
#include "ole/oleauto.h"

class TK530KZ1C;

// Runs one method's action on the device: inputs from its members, outputs
// into them; the outcome stays in the device's result code. Only CloseCheck
// and Total read `params` (two elements: text and sum); it may be null.
void RunMethod(TK530KZ1C& device, Method method, SAFEARRAY** params);
