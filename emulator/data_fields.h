#pragma once
// Reading the data of a request: ','-separated fields and whole numbers.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace emu {

// "a,b,,c" -> {"a", "b", "", "c"}; the empty text is one empty field.
std::vector<std::string> SplitFields(std::string_view data, char separator = ',');

// An optional '-' and 1 to 9 digits, nothing else; nullopt otherwise.
std::optional<int> ParseWholeNumber(std::string_view text);

}  // namespace emu
