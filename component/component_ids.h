#pragma once

// Fixed identities of the build: the component's class (ProgID
// "Olvin.vexo_1c"), the settings page's class (ProgID "OlvinLib.PPageVexo"),
// the type library, the dual interface and the module's AppID. They are kept
// in the interface table, from which the type library is made too.
#include "olvin_ids.h"
