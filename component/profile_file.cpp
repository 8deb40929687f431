#include "profile_file.h"

#include "ole/oleauto.h"
#include "platform/win_files.h"
#include "text_fields.h"

namespace {

constexpr DWORD kReadBufferUnits = kIniValueLimit + 1;

bool HasLineBreak(const std::u16string& text) { return text.find_first_of(u"\r\n") != std::u16string::npos; }

bool IsWritableLine(const std::u16string& section, const std::u16string& key, const std::u16string& value)
{
    if (section.empty() || key.empty()) return false;
    if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value)) return false;
    return section.find(u']') == std::u16string::npos && key.find(u'=') == std::u16string::npos;
}

bool IsBlank(char16_t unit) { return unit == u' ' || unit == u'\t'; }

// A read drops blanks around a value and one pair of enclosing quotes; quoting
// such a value keeps it whole.
std::u16string ProtectedValue(const std::u16string& value)
{
    if (value.empty()) return value;
    const bool blankEnds = IsBlank(value.front()) || IsBlank(value.back());
    const bool quoted =
        value.size() >= 2 && value.front() == value.back() && (value.front() == u'"' || value.front() == u'\'');
    return blankEnds || quoted ? u"\"" + value + u"\"" : value;
}

// The folder of the file: the text before its last separator. Nothing when the
// path has no folder part, or only the root.
std::u16string FolderOf(const std::u16string& file)
{
    const std::u16string backslashed = ReplaceAll(file, u"/", u"\\");
    const std::u16string folder = DirectoryPartW(backslashed, u'\\');
    if (folder.size() == file.size()) return {};
    return file.substr(0, folder.size());
}

}  // namespace

std::u16string ReadIniString(const std::u16string& file, const std::u16string& section, const std::u16string& key)
{
    OLECHAR buffer[kReadBufferUnits] = {};
    GetPrivateProfileStringW(UnitsToOle(section.c_str()), UnitsToOle(key.c_str()), nullptr, buffer, kReadBufferUnits,
                             UnitsToOle(file.c_str()));
    buffer[kReadBufferUnits - 1] = 0;
    return OleToUnits(buffer);
}

bool WriteIniString(const std::u16string& file, const std::u16string& section, const std::u16string& key,
                    const std::u16string& value)
{
    if (!IsWritableLine(section, key, value)) return false;
    // Only the last level: the common folder itself is expected to exist. An
    // existing folder makes this fail, which is no error.
    const std::u16string folder = FolderOf(file);
    if (!folder.empty()) CreateDirectoryW(UnitsToOle(folder.c_str()), nullptr);
    return WritePrivateProfileStringW(UnitsToOle(section.c_str()), UnitsToOle(key.c_str()),
                                      UnitsToOle(ProtectedValue(value).c_str()), UnitsToOle(file.c_str())) != FALSE;
}
