/*
 * Appends time-stamped lines to one file per name part and day. The folder comes from
 * FISCAL_LOG_DIR, or is "logs" beside the executable. WriteDeviceLog flattens the message, creates
 * the folder, opens the file for appending, and writes the line and a CR LF end. The name part is
 * made safe first, so it cannot leave the folder.
 */
#include "device_log.h"
#include "text_fields.h"

#include "ansi_folders.h"
#include "date_stamps.h"
#include "module_directory.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

#ifdef _WIN32
// Text mode turns "\n" into CR LF.
constexpr const char* kAppendMode = "a";
constexpr const char* kLineEnd = "\n";
#else
// Binary mode with an explicit CR LF gives the same line ends as Windows text mode.
constexpr const char* kAppendMode = "ab";
constexpr const char* kLineEnd = "\r\n";
#endif

}  // namespace

std::string DeviceLogDirectory()
{
    // A set but empty variable counts as unset.
    if (const char* dir = std::getenv("FISCAL_LOG_DIR"); dir && *dir) {
        std::string folder = dir;
        // For example, "/tmp/x" becomes "/tmp/x/".
        if (folder.back() != '/' && folder.back() != kPathSeparator) folder += kPathSeparator;
        return folder;
    }
    return ModuleDirectory() + "logs" + kPathSeparator;
}

std::string SafeLogNamePart(const std::string& namePart)
{
    std::string safe = namePart;
    for (char& c : safe) {
        unsigned char u = static_cast<unsigned char>(c);
        // For example, "a/b:c" becomes "a_b_c".
        if (u < 0x20 || u == 0x7F || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) c = '_';
    }
    // A name made only of dots would name the folder itself or its parent.
    if (safe.find_first_not_of('.') == std::string::npos) safe = std::string(safe.size(), '_');
    return safe;
}

std::string DeviceLogPath(const std::string& namePart, const std::string& date)
{
    // Name "FP" gives "FP_" + date + ".log" inside the folder.
    return DeviceLogDirectory() + SafeLogNamePart(namePart) + "_" + date + ".log";
}

bool WriteDeviceLog(std::string namePart, std::string message)
{
    try {
        // A line break inside the message must not split the line.
        for (char& c : message)
            if (c == '\n' || c == '\r') c = ' ';
        const std::string line = Concat({"[", TimeStamp(), "] ", message});
        const std::string folder = DeviceLogDirectory();
        // fopen does not create folders, so the folder is made first.
        CreateFolders(folder);
        const std::string path = DeviceLogPath(namePart, DateStamp());
        if (FILE* file = std::fopen(path.c_str(), kAppendMode)) {
            std::fwrite(line.data(), 1, line.size(), file);
            std::fputs(kLineEnd, file);
            std::fclose(file);
        }
        // True is returned even when the file could not be opened.
        return true;
    } catch (...) {
        return false;
    }
}
