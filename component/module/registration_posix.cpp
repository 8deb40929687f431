#include "olvin_module.h"

// No registry here: a host loads the library by its path.
HRESULT RegisterModule(bool, bool) { return E_NOTIMPL; }
