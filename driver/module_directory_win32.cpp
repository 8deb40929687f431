#include "module_directory.h"

#include "text_fields.h"

#include <windows.h>

#include <vector>

namespace {

// The full name of the running executable. Without a module handle that is the process's
// own file, so for the component the host program's. A name longer than MAX_PATH would
// come back cut and name another folder: the buffer grows until the name fits.
std::string ExecutablePath()
{
    std::vector<char> buffer(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameA(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length < buffer.size() || buffer.size() >= 32768) return std::string(buffer.data(), length);
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace

std::string ModuleDirectory() { return DirectoryPart(ExecutablePath(), kPathSeparator) + kPathSeparator; }
