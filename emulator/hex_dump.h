#pragma once
#include <string>
#include <string_view>

namespace emu {

// "01 24 4A  |.$J|": hex bytes, then the printable ASCII ones ('.' for the rest).
std::string HexDump(std::string_view bytes);

}  // namespace emu
