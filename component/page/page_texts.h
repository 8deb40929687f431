#pragma once

#include <string>

#include "ole/oleauto.h"

// The page's title, help file and doc string: strings 104 to 106 of the
// library's string table (there is no resource outside Windows: the same
// texts stand in).
std::u16string PageText(UINT id);

// A copy in task memory, as PROPPAGEINFO hands texts to the site (null when
// there is no memory).
LPOLESTR TaskMemoryText(const std::u16string& text);
