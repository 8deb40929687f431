/*
 * Converts text between UTF-8 and UTF-16 by way of whole code points. Utf8ToUtf16 decodes one
 * sequence at a time, fails on any malformed input and writes result only on success. Utf16ToUtf8
 * never fails: it joins surrogate pairs and replaces lone surrogates with U+FFFD. The helpers
 * append one code point in the target encoding.
 */
#include "utf8_text.h"

#include <utility>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf16(std::u16string& out, char32_t code)
{
    if (code < 0x10000) {
        out.push_back(static_cast<char16_t>(code));
        return;
    }
    code -= 0x10000;
    // For U+1F600, subtracting 0x10000 leaves 0xF600, which gives the pair 0xD83D and 0xDE00.
    out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
}

void AppendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        // For U+20AC this produces E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

bool IsSurrogate(char32_t code) { return code >= 0xD800 && code <= 0xDFFF; }

}  // namespace

bool Utf8ToUtf16(const std::string& text, std::u16string& result)
{
    std::u16string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int trail = 0;
        char32_t code = lead;
        char32_t least = 0;  // smallest value of this length: shorter forms are overlong
        if (lead >= 0x80) {
            if ((lead & 0xE0) == 0xC0) {
                trail = 1;
                code = lead & 0x1F;
                least = 0x80;
            } else if ((lead & 0xF0) == 0xE0) {
                trail = 2;
                code = lead & 0x0F;
                least = 0x800;
            } else if ((lead & 0xF8) == 0xF0) {
                trail = 3;
                code = lead & 0x07;
                least = 0x10000;
            } else {
                // A stray continuation byte (80 to BF) or a lead byte of F8 or above fails the
                // whole conversion.
                return false;
            }
        }
        // The lead byte and all its trail bytes must fit in the remaining text, so a sequence cut
        // off at the end fails.
        if (text.size() - i <= static_cast<std::size_t>(trail)) return false;
        for (int k = 1; k <= trail; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // C0 80 decodes to 0, below 0x80, and is refused as overlong. ED A0 80 decodes to 0xD800,
        // a surrogate. F4 90 80 80 decodes to 0x110000, beyond the range.
        if (code < least || code > 0x10FFFF || IsSurrogate(code)) return false;
        AppendUtf16(out, code);
        i += trail + 1;
    }
    result = std::move(out);
    return true;
}

std::string Utf16ToUtf8(const std::u16string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        // A high surrogate followed by a low one joins into one code point; a high surrogate at
        // the end of the text does not.
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (IsSurrogate(code)) {
            // A high surrogate with no low one after it, or a low surrogate on its own, becomes
            // U+FFFD.
            code = kReplacement;
        }
        AppendUtf8(out, code);
    }
    return out;
}
