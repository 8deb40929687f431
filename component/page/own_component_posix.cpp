#include "own_component.h"

#include "cvexo_1c.h"

// No COM runtime here: the class of this library directly.
Ivexo_1c* CreateOwnComponent()
{
    void* component = nullptr;
    if (FAILED(Cvexo_1c::Create(nullptr, IID_Ivexo_1c, &component))) return nullptr;
    return static_cast<Ivexo_1c*>(component);
}
