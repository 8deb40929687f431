#pragma once

#include <string>

#include "ole/oleauto.h"

// The library's own module (not the host program's) and its full path.
HMODULE ModuleInstance();
std::wstring ModulePath();
