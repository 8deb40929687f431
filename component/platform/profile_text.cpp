#include "platform/profile_text.h"

#include <string_view>
#include <vector>

#include "cp1251.h"
#include "text_fields.h"

namespace {

struct Line {
    std::size_t begin;  // first byte
    std::size_t end;    // after the last byte of the text, line break excluded
    std::size_t next;   // first byte of the next line
};

std::vector<Line> SplitLines(std::string_view content)
{
    std::vector<Line> lines;
    std::size_t begin = 0;
    while (begin < content.size()) {
        const std::size_t feed = content.find('\n', begin);
        const std::size_t next = feed == std::string_view::npos ? content.size() : feed + 1;
        std::size_t end = feed == std::string_view::npos ? content.size() : feed;
        if (end > begin && content[end - 1] == '\r') --end;
        lines.push_back({begin, end, next});
        begin = next;
    }
    return lines;
}

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The section name of a "[name]" line; nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line)
{
    const std::string_view text = Trimmed(line);
    if (text.empty() || text.front() != '[') return std::nullopt;
    const std::string_view inner = text.substr(1);
    return Trimmed(inner.substr(0, inner.find(']')));
}

bool SameName(std::string_view bytes, const std::u16string& upperName)
{
    return UpperCaseW(Cp1251ToUtf16(std::string(bytes))) == upperName;
}

// Where a key stands in the content, as far as it is there.
struct Place {
    std::vector<Line> lines;
    std::optional<std::size_t> section;  // line of the section's header
    std::optional<std::size_t> entry;    // line of the key
    std::size_t lastEntry = 0;           // last non-blank line of the section
};

Place Locate(std::string_view content, const std::u16string& section, const std::u16string& key)
{
    Place place;
    place.lines = SplitLines(content);
    const std::u16string upperSection = UpperCaseW(section);
    const std::u16string upperKey = UpperCaseW(key);
    for (std::size_t i = 0; i < place.lines.size(); ++i) {
        const std::string_view text = content.substr(place.lines[i].begin, place.lines[i].end - place.lines[i].begin);
        if (const auto name = SectionName(text)) {
            if (place.section) break;  // the end of the section sought
            if (SameName(*name, upperSection)) place.section = place.lastEntry = i;
            continue;
        }
        if (!place.section) continue;
        if (!Trimmed(text).empty()) place.lastEntry = i;
        const std::size_t equals = text.find('=');
        if (equals != std::string_view::npos && SameName(Trimmed(text.substr(0, equals)), upperKey)) {
            place.entry = i;
            break;
        }
    }
    return place;
}

std::u16string WithoutQuotes(std::u16string value)
{
    if (value.size() >= 2 && value.front() == value.back() && (value.front() == u'"' || value.front() == u'\'')) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::string LineBreakOf(std::string_view content)
{
    const std::size_t feed = content.find('\n');
    if (feed != std::string_view::npos && (feed == 0 || content[feed - 1] != '\r')) return "\n";
    return "\r\n";
}

}  // namespace

std::optional<std::u16string> ProfileValue(const std::string& content, const std::u16string& section,
                                           const std::u16string& key)
{
    const Place place = Locate(content, section, key);
    if (!place.entry) return std::nullopt;
    const Line& line = place.lines[*place.entry];
    const std::string_view text = std::string_view(content).substr(line.begin, line.end - line.begin);
    const std::string_view value = Trimmed(text.substr(text.find('=') + 1));
    return WithoutQuotes(Cp1251ToUtf16(std::string(value)));
}

std::string WithProfileValue(const std::string& content, const std::u16string& section, const std::u16string& key,
                             const std::u16string& value)
{
    const Place place = Locate(content, section, key);
    const std::string encodedValue = Utf16ToCp1251(value);
    const std::string lineBreak = LineBreakOf(content);

    if (place.entry) {
        // Keep the key as it is spelt in the file; replace what follows '='.
        const Line& line = place.lines[*place.entry];
        const std::size_t equals = content.find('=', line.begin);
        return content.substr(0, equals + 1) + encodedValue + content.substr(line.end);
    }

    const std::string entry = Utf16ToCp1251(key) + "=" + encodedValue + lineBreak;
    std::string head;
    std::string tail;
    std::string added;
    if (place.section) {
        const Line& after = place.lines[place.lastEntry];
        head = content.substr(0, after.next);
        tail = content.substr(after.next);
        added = entry;
    } else {
        head = content;
        // Appended, not chained: GCC 12 warns falsely (-Wrestrict) on "[" + std::string.
        added = '[';
        added += Utf16ToCp1251(section);
        added += ']';
        added += lineBreak;
        added += entry;
    }
    // A last line without its line break gets one before anything follows it.
    if (!head.empty() && head.back() != '\n') head += lineBreak;
    return head + added + tail;
}
