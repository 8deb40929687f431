#include "module_directory.h"

#include <unistd.h>

#include <vector>

namespace {

// The full name of the running executable; empty when it cannot be read.
std::string ExecutablePath()
{
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) return std::string();
        if (static_cast<std::size_t>(length) < buffer.size()) return std::string(buffer.data(), length);
        buffer.resize(buffer.size() * 2);  // may have been cut: try a larger buffer
    }
}

}  // namespace

std::string ModuleDirectory()
{
    const std::string path = ExecutablePath();
    const auto slash = path.rfind(kPathSeparator);
    // Without a readable path, the current directory stands in for it.
    if (slash == std::string::npos) return std::string(".") + kPathSeparator;
    return path.substr(0, slash + 1);
}
