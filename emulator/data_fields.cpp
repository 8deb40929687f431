/*
 * Splits request data into fields and reads signed whole numbers of limited length.
 */
#include "data_fields.h"

namespace emu {

std::vector<std::string> SplitFields(std::string_view data, char separator)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = data.find(separator, start);
        // For the last field end is npos, which substr reads as "to the end".
        fields.emplace_back(data.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

std::optional<int> ParseWholeNumber(std::string_view text)
{
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    // Nine digits at most keeps 999999999 inside int, so the loop cannot overflow; a lone '-'
    // leaves nothing and fails.
    if (text.empty() || text.size() > 9) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

}  // namespace emu
