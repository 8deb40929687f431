/*
 * Splits, trims, replaces and upper-cases text for reply parsing and name lookup. The narrow and
 * UTF-16 variants share one template each, so both behave the same. TakeToken changes its source
 * and is meant to be called repeatedly on one string.
 */
#include "text_fields.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

template <typename Text> Text TakeTokenOf(Text& source, typename Text::value_type separator)
{
    const auto p = source.find(separator);
    // Without a separator the whole rest is returned and the source is left empty, so a further
    // call returns an empty token.
    if (p == Text::npos) return std::exchange(source, Text());
    Text token = source.substr(0, p);
    source.erase(0, p + 1);
    return token;
}

template <typename Text> Text DirectoryPartOf(const Text& text, typename Text::value_type separator)
{
    const auto p = text.rfind(separator);
    // A separator only at position 0 would give an empty directory, so the text is kept whole:
    // "/a" stays "/a".
    if (p == Text::npos || p == 0) return text;
    return text.substr(0, p);
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

char16_t UpperUnit(char16_t unit)
{
    constexpr char16_t kCyrillicA = 0x0430, kCyrillicYa = 0x044F, kCyrillicYo = 0x0451;
    constexpr char16_t kLowerToUpper = 0x0020;  // а..я -> А..Я, as a..z -> A..Z
    constexpr char16_t kYoToCapital = 0x0050;   // ё -> Ё
    if ((unit >= u'a' && unit <= u'z') || (unit >= kCyrillicA && unit <= kCyrillicYa))
        return static_cast<char16_t>(unit - kLowerToUpper);
    if (unit == kCyrillicYo) return static_cast<char16_t>(unit - kYoToCapital);
    return unit;
}

}  // namespace

std::string TakeToken(std::string& source, char separator) { return TakeTokenOf(source, separator); }

std::u16string TakeTokenW(std::u16string& source, char16_t separator) { return TakeTokenOf(source, separator); }

std::string LeftOfFirst(const std::string& text, char separator) { return text.substr(0, text.find(separator)); }

std::string RightOfFirst(const std::string& text, char separator)
{
    const auto p = text.find(separator);
    return p == std::string::npos ? text : text.substr(p + 1);
}

std::string DirectoryPart(const std::string& text, char separator) { return DirectoryPartOf(text, separator); }

std::u16string DirectoryPartW(const std::u16string& text, char16_t separator)
{
    return DirectoryPartOf(text, separator);
}

std::string TrimBlanks(const std::string& text)
{
    const auto first = std::find_if_not(text.begin(), text.end(), IsBlank);
    // Searching back only as far as first keeps last at or after first, so an all-blank text gives
    // an empty string rather than a reversed range.
    const auto last = std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), IsBlank).base();
    return std::string(first, last);
}

void ReplaceChar(std::string& text, char from, char to) { std::replace(text.begin(), text.end(), from, to); }

std::u16string ReplaceAll(const std::u16string& text, const std::u16string& from, const std::u16string& to)
{
    if (from.empty()) return text;
    std::u16string result;
    result.reserve(text.size());
    std::size_t pos = 0;
    // The search resumes after each replaced match, so replacements are never rescanned; replacing
    // "aa" with "a" in "aaaa" gives "aa".
    for (auto f = text.find(from); f != std::u16string::npos; f = text.find(from, pos)) {
        result.append(text, pos, f - pos).append(to);
        pos = f + from.size();
    }
    result.append(text, pos);
    return result;
}

std::u16string UpperCaseW(const std::u16string& text)
{
    std::u16string result(text);
    std::transform(result.begin(), result.end(), result.begin(), UpperUnit);
    return result;
}

std::string Concat(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (std::string_view part : parts) text += part;
    return text;
}
