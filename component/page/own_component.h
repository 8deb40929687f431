#pragma once

#include "ivexo_1c.h"

// A new component for the page to fill its lists from, when it has no
// object to edit; null when it cannot be made.
Ivexo_1c* CreateOwnComponent();
