/*
 * Serves the settings page's class object, which creates pages through CPPageVexo::Create.
 */
#include "page_class_factory.h"

#include "class_factory.h"
#include "cppagevexo.h"
#include "olvin_ids.h"

HRESULT GetPageClassObject(REFCLSID clsid, REFIID iid, void** object)
{
    // Built once, on the first request.
    static ClassFactory factory(CLSID_PPageVexo, &CPPageVexo::Create);
    return factory.GetClassObject(clsid, iid, object);
}
