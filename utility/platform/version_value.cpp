/*
 * Reads one version string of a file: the size query, loading the whole block into a
 * VersionBuffer, then the translation table, whose first entry chooses the sub-block queried for
 * key. Any failed step returns kInvalidVersionValue.
 */
#include "version_value.h"

#include <windows.h>

namespace {

// The file's whole version block, in a fixed block of the global heap for one call.
class VersionBuffer {
public:
    // block is null when GlobalAlloc fails; ReadVersionValue checks it before use.
    explicit VersionBuffer(DWORD size) : size(size), block(GlobalAlloc(GMEM_FIXED, size)) { }
    ~VersionBuffer()
    {
        if (block) GlobalFree(block);
    }
    VersionBuffer(const VersionBuffer&) = delete;
    VersionBuffer& operator=(const VersionBuffer&) = delete;

    const DWORD size;
    const HGLOBAL block;
};

}  // namespace

std::string ReadVersionValue(const std::string& filePath, const std::string& key)
{
    DWORD handle = 0;
    // handle is only passed on to GetFileVersionInfoA.
    const DWORD size = GetFileVersionInfoSizeA(filePath.c_str(), &handle);
    if (size == 0) return kInvalidVersionValue;
    const VersionBuffer buffer(size);
    if (!buffer.block || !GetFileVersionInfoA(filePath.c_str(), handle, buffer.size, buffer.block))
        return kInvalidVersionValue;
    void* translation = nullptr;
    UINT length = 0;
    // A writable array, because VerQueryValueA takes a non-const path.
    char translationPath[] = "\\VarFileInfo\\Translation";
    // The first entry needs 4 bytes: two WORDs, the language and then the code page.
    if (!VerQueryValueA(buffer.block, translationPath, &translation, &length) || !translation || length < 4)
        return kInvalidVersionValue;
    const auto* words = static_cast<const WORD*>(translation);
    std::string subBlock = VersionSubBlock(words[0], words[1], key);
    void* value = nullptr;
    if (!VerQueryValueA(buffer.block, subBlock.data(), &value, &length) || !value) return kInvalidVersionValue;
    // The value points into the buffer's block, so it is copied into the returned std::string
    // before the buffer is freed.
    return static_cast<const char*>(value);
}
