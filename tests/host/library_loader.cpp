/*
 * Loads a shared library, looks up its symbols and unloads it, with one branch per platform: a
 * failed load leaves the handle null and keeps a message, and from then on Symbol returns null
 * without calling the system.
 */
#include "library_loader.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#ifdef _WIN32
LibraryLoader::LibraryLoader(const std::string& path)
{
    handle_ = reinterpret_cast<void*>(LoadLibraryA(path.c_str()));
    if (handle_ == nullptr) error_ = "LoadLibrary failed with error " + std::to_string(GetLastError());
}

LibraryLoader::~LibraryLoader()
{
    if (handle_ != nullptr) FreeLibrary(static_cast<HMODULE>(handle_));
}

void* LibraryLoader::Symbol(const char* name) const
{
    return handle_ ? reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name)) : nullptr;
}
#else
LibraryLoader::LibraryLoader(const std::string& path)
{
    // RTLD_NOW resolves every symbol at load, so an unresolved one fails here rather than at a
    // later call.
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) error_ = dlerror();
}

LibraryLoader::~LibraryLoader()
{
    if (handle_ != nullptr) dlclose(handle_);
}

void* LibraryLoader::Symbol(const char* name) const { return handle_ ? dlsym(handle_, name) : nullptr; }
#endif
