/*
 * Turns each backslash into a slash, then converts to UTF-8; for example, a\b becomes a/b.
 */
#include "platform/native_path.h"

#include <algorithm>

#include "utf8_text.h"

std::string NativePath(const std::u16string& path)
{
    std::u16string slashed = path;
    std::replace(slashed.begin(), slashed.end(), u'\\', u'/');
    return Utf16ToUtf8(slashed);
}
