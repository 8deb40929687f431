#include "common_appdata.h"

#include "ole/oleauto.h"
#include "platform/win_files.h"

std::u16string CommonAppDataPath()
{
    OLECHAR buffer[MAX_PATH] = {};
    // On failure the buffer holds nothing trustworthy: never hand it out.
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA, nullptr, 0, buffer))) return {};
    buffer[MAX_PATH - 1] = 0;
    return OleToUnits(buffer);
}
