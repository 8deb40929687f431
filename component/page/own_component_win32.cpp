#include "own_component.h"

// Through COM, as any client: the registered class, in process.
Ivexo_1c* CreateOwnComponent()
{
    void* component = nullptr;
    if (FAILED(CoCreateInstance(CLSID_vexo_1c, nullptr, CLSCTX_INPROC_SERVER, IID_Ivexo_1c, &component)))
        return nullptr;
    return static_cast<Ivexo_1c*>(component);
}
