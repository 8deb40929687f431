/*
 * Validates the fields of setup command data, throwing std::invalid_argument on any failure and
 * returning the value or text when it passes.
 */
#include "setup_fields.h"

#include <stdexcept>

#include "data_fields.h"

namespace emu {

std::vector<std::string> ExpectFields(std::string_view data, std::size_t count)
{
    std::vector<std::string> fields = SplitFields(data);
    if (fields.size() != count) throw std::invalid_argument("wrong number of fields");
    return fields;
}

bool IsDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

int ParseNumberIn(std::string_view text, int low, int high)
{
    // Empty text or any non-digit fails before parsing, so signs and blanks are refused. With
    // range 1..9, "5" gives 5 and "0" throws.
    const auto value = IsDigits(text) ? ParseWholeNumber(text) : std::nullopt;
    if (!value || *value < low || *value > high) throw std::invalid_argument("number out of range");
    return *value;
}

const std::string& CheckLength(const std::string& text, std::size_t maxBytes)
{
    if (text.size() > maxBytes) throw std::invalid_argument("text too long");
    return text;
}

const std::string& CheckDigits(const std::string& text, std::size_t maxBytes)
{
    if (!IsDigits(text)) throw std::invalid_argument("digits expected");
    return CheckLength(text, maxBytes);
}

}  // namespace emu
