#pragma once
// Checked fields of the setup commands' data; each throws std::invalid_argument on bad data,
// which the command table answers with the syntax-error flag.
#include <string>
#include <string_view>
#include <vector>

namespace emu {

// The data split at ',' into exactly `count` fields.
std::vector<std::string> ExpectFields(std::string_view data, std::size_t count);

// One or more decimal digits and nothing else.
bool IsDigits(std::string_view text);

// Digits only, within [low, high].
int ParseNumberIn(std::string_view text, int low, int high);

// The text itself when it has at most `maxBytes` bytes.
const std::string& CheckLength(const std::string& text, std::size_t maxBytes);

// The text itself when it is 1..maxBytes digits (passwords, taxpayer numbers).
const std::string& CheckDigits(const std::string& text, std::size_t maxBytes);

}  // namespace emu
