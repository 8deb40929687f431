#include <algorithm>
#include <cstdlib>
#include <string>

#include "utf8_text.h"
#include "platform/win_files.h"

// The folder that all users of the machine share for application data:
// the environment variable OLVIN_COMMON_APPDATA when it is set and not empty,
// else /var/lib. A value that is not an absolute UTF-8 path, or one of
// MAX_PATH units or more, cannot be used and gives E_FAIL. Trailing
// separators are dropped, as the Windows call gives none.
namespace {

constexpr const char* kCommonAppDataVariable = "OLVIN_COMMON_APPDATA";
constexpr char16_t kDefaultCommonAppData[] = u"/var/lib";

bool IsSeparator(char16_t unit) { return unit == u'/' || unit == u'\\'; }

}  // namespace

HRESULT SHGetFolderPathW(HWND, int folder, HANDLE, DWORD, LPWSTR path)
{
    if (path == nullptr) return E_INVALIDARG;
    path[0] = u'\0';
    if (folder != CSIDL_COMMON_APPDATA) return E_INVALIDARG;

    std::u16string found = kDefaultCommonAppData;
    const char* configured = std::getenv(kCommonAppDataVariable);
    if (configured != nullptr && *configured != '\0') {
        if (!Utf8ToUtf16(configured, found) || !IsSeparator(found.front())) return E_FAIL;
    }
    while (!found.empty() && IsSeparator(found.back())) found.pop_back();
    if (found.size() >= MAX_PATH) return E_FAIL;
    std::copy(found.begin(), found.end(), path);
    path[found.size()] = u'\0';
    return S_OK;
}
