/*
 * Loads the built library with dlopen and checks what it exports. The five COM entry points must
 * resolve by their plain C names. OLE helpers and mangled C++ functions must stay hidden.
 * DllGetClassObject must refuse a class it does not serve.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "ole/oleauto.h"

namespace {

// The built library, loaded as the system would load it.
class OlvinLibrary : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(handle, nullptr) << dlerror(); }
    void TearDown() override
    {
        if (handle != nullptr) dlclose(handle);
    }
    template <typename Function> Function* Export(const char* name)
    {
        return reinterpret_cast<Function*>(dlsym(handle, name));
    }
    // Opened when the fixture is built. SetUp fails the test with dlerror's text if loading
    // failed, and TearDown closes only a real handle.
    void* handle = dlopen(OLVIN_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
};

TEST_F(OlvinLibrary, ExportsTheFiveEntryPointsByTheirCNames)
{
    for (const char* name :
         {"DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer", "DllUnregisterServer", "DllInstall"}) {
        EXPECT_NE(dlsym(handle, name), nullptr) << name;
    }
}

TEST_F(OlvinLibrary, KeepsEverythingElseInside)
{
    for (const char* name : {"SysAllocString", "VariantClear", "CoTaskMemAlloc", "GetPrivateProfileStringW",
                             "_Z14CommonAppDataPathv", "_Z13IntToStri"}) {
        EXPECT_EQ(dlsym(handle, name), nullptr) << name;
    }
}

TEST_F(OlvinLibrary, HandsOutNoClassObjectForAnotherClass)
{
    auto* getClassObject = Export<HRESULT(REFCLSID, REFIID, LPVOID*)>("DllGetClassObject");
    ASSERT_NE(getClassObject, nullptr);
    // Preset to 1 so the test can see the failing call clear the out pointer. The null-pointer
    // call below must give E_POINTER instead.
    void* object = reinterpret_cast<void*>(1);
    EXPECT_EQ(getClassObject(CLSID_NULL, IID_IClassFactory, &object), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(getClassObject(CLSID_NULL, IID_IClassFactory, nullptr), E_POINTER);

    auto* canUnloadNow = Export<HRESULT()>("DllCanUnloadNow");
    ASSERT_NE(canUnloadNow, nullptr);
    // With no objects handed out, the library reports it may be unloaded.
    EXPECT_EQ(canUnloadNow(), S_OK);
}

}  // namespace
