#pragma once

#include <string>

// A shared library loaded by path, as the system loads an in-process server.
class LibraryLoader {
public:
    explicit LibraryLoader(const std::string& path);
    ~LibraryLoader();
    LibraryLoader(const LibraryLoader&) = delete;
    LibraryLoader& operator=(const LibraryLoader&) = delete;

    bool Loaded() const { return handle_ != nullptr; }
    // Why loading failed.
    const std::string& Error() const { return error_; }
    void* Symbol(const char* name) const;

private:
    void* handle_ = nullptr;
    std::string error_;
};
