#include "page_class_factory.h"

HRESULT GetPageClassObject(REFCLSID, REFIID, void** object)
{
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    return CLASS_E_CLASSNOTAVAILABLE;
}
