#pragma once

#include "ole/oleauto.h"

// The class object of the settings page (CLASS_E_CLASSNOTAVAILABLE for any
// other class).
HRESULT GetPageClassObject(REFCLSID clsid, REFIID iid, void** object);
