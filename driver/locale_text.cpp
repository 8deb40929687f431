/*
 * Forwards to the fixed Windows-1251 table, whatever the locale name says.
 */
#include "locale_text.h"

#include "cp1251.h"

std::u16string StringToWString(const std::string& text, const std::string& /*locale*/) { return Cp1251ToUtf16(text); }

std::string WStringToString(const std::u16string& text, const std::string& /*locale*/)
{
    return Utf16UnitsToCp1251(text);
}
