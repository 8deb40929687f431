/*
 * Makes one folder with mkdir and mode 0777, which the umask trims; a null path gives FALSE.
 */
#include <sys/stat.h>

#include "platform/native_path.h"
#include "platform/win_files.h"

BOOL CreateDirectoryW(LPCWSTR path, LPSECURITY_ATTRIBUTES)
{
    if (path == nullptr) return FALSE;
    return ::mkdir(NativePath(path).c_str(), 0777) == 0 ? TRUE : FALSE;
}
