/*
 * Blanks out control bytes, and also commas in comma-separated fields, keeping the length and
 * every other byte.
 */
#include "field_text.h"

std::string FieldText(std::string_view text, FieldSyntax syntax)
{
    std::string safe(text);
    for (char& c : safe) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || (c == ',' && syntax == FieldSyntax::CommaSeparated)) c = ' ';
    }
    return safe;
}

std::string CommaField(std::string_view text) { return FieldText(text, FieldSyntax::CommaSeparated); }
