#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/native_path.h"
#include "platform/profile_text.h"
#include "platform/win_files.h"

namespace {

std::u16string TextOf(LPCWSTR text) { return text == nullptr ? std::u16string() : std::u16string(text); }

// The whole file; false when it is missing or not a regular file. Opened
// without blocking, so a FIFO in its place cannot stall the caller.
bool ReadWholeFile(const std::string& path, std::string& content)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat info { };
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    std::string bytes;
    char chunk[4096];
    while (ok) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got > 0) {
            bytes.append(chunk, static_cast<std::size_t>(got));
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            ok = false;
        }
    }
    ::close(fd);
    if (ok) content = std::move(bytes);
    return ok;
}

bool WriteAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(put);
    }
    return true;
}

// Writes a sibling file and renames it over `path`, so a failure half way
// leaves the old file whole. A new file gets the usual permissions (umask).
bool ReplaceWholeFile(const std::string& path, const std::string& content)
{
    const std::string temporary = path + "." + std::to_string(::getpid()) + ".tmp";
    ::unlink(temporary.c_str());  // a leftover of an earlier crash of this process id
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    struct stat existing { };
    if (::stat(path.c_str(), &existing) == 0) ::fchmod(fd, existing.st_mode & 07777);
    const bool written = WriteAll(fd, content);
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace

DWORD GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR defaultText, LPWSTR buffer, DWORD size,
                               LPCWSTR file)
{
    if (buffer == nullptr || size == 0) return 0;
    std::u16string value = TextOf(defaultText);
    std::string content;
    if (section == nullptr || key == nullptr) {
        value.clear();
    } else if (file != nullptr && ReadWholeFile(NativePath(file), content)) {
        if (auto found = ProfileValue(content, section, key)) value = std::move(*found);
    }
    const std::size_t copied = std::min<std::size_t>(value.size(), size - 1);
    std::copy_n(value.begin(), copied, buffer);
    buffer[copied] = u'\0';
    return static_cast<DWORD>(copied);
}

BOOL WritePrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR file)
{
    if (section == nullptr || key == nullptr || value == nullptr || file == nullptr) return FALSE;
    const std::string path = NativePath(file);
    std::string content;
    if (!ReadWholeFile(path, content)) {
        struct stat info { };
        if (::stat(path.c_str(), &info) == 0) return FALSE;  // there but unreadable: do not overwrite it
        content.clear();
    }
    return ReplaceWholeFile(path, WithProfileValue(content, section, key, value)) ? TRUE : FALSE;
}
