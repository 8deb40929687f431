/*
 * Implements the module object's COM entry points. Class-object lookup walks the class map,
 * unloading defers to the component's lock count, and registration forwards to RegisterModule with
 * the per-user choice that Install sets from its command line.
 */
#include "olvin_module.h"

#include "class_factory.h"
#include "page/page_class_factory.h"

COlvinModule g_olvinModule;

namespace {

using ClassObjectGetter = HRESULT (*)(REFCLSID, REFIID, void**);

// The class map, in its order.
const ClassObjectGetter kClassMap[] = {&GetComponentClassObject, &GetPageClassObject};

}  // namespace

HRESULT COlvinModule::GetClassObject(REFCLSID clsid, REFIID iid, void** object)
{
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    for (ClassObjectGetter get : kClassMap) {
        const HRESULT result = get(clsid, iid, object);
        // Any result other than class-not-available ends the search at that getter, whether it is
        // success or a different failure.
        if (result != CLASS_E_CLASSNOTAVAILABLE) return result;
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT COlvinModule::CanUnloadNow() { return ComponentCanUnloadNow(); }

HRESULT COlvinModule::RegisterServer() { return RegisterModule(true, perUser_); }

HRESULT COlvinModule::UnregisterServer() { return RegisterModule(false, perUser_); }

HRESULT COlvinModule::Install(BOOL install, LPCWSTR commandLine)
{
    if (IsPerUserCommandLine(commandLine)) perUser_ = true;
    if (!install) return UnregisterServer();
    const HRESULT result = RegisterServer();
    // A failed registration is rolled back, but the caller still gets the registration's own
    // error.
    if (FAILED(result)) UnregisterServer();
    return result;
}

bool IsPerUserCommandLine(LPCWSTR commandLine)
{
    if (commandLine == nullptr) return false;
    const char16_t* text = OleToUnits(commandLine);
    static const char16_t user[] = u"user";
    // Compares five units, "user" plus its terminator, folding only ASCII capitals. Shorter text
    // fails when its own terminator meets a letter.
    for (int i = 0; i < 5; ++i) {
        char16_t unit = text[i];
        if (unit >= u'A' && unit <= u'Z') unit = static_cast<char16_t>(unit + 32);
        if (unit != user[i]) return false;
        if (unit == 0) break;
    }
    return true;
}
