#pragma once

#include <string>

// Printers whose model name contains "TK650" (case-sensitive, anywhere in the name) take the
// older forms of a few commands.
inline bool IsTk650Model(const std::string& modelName) { return modelName.find("TK650") != std::string::npos; }
