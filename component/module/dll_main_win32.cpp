// The library's entry point. The module object is built before it runs; the
// library needs no notice of threads.
#include "ole/oleauto.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) DisableThreadLibraryCalls(instance);
    return TRUE;
}
