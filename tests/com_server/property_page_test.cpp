// The settings page as a COM property page: its class object, its page
// information, the site's dirty notice, Apply, and its window, which here is
// the view in memory.

#include "component_fixture.h"
#include "module_lock.h"
#include "olvin_ids.h"
#include "page_class_factory.h"

namespace {

// A minimal page site. It refuses every interface, counts references starting at 1 for its own
// stack life, and records the flags of each OnStatusChange the page sends.
class CountingSite : public IPropertyPageSite {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    ULONG STDMETHODCALLTYPE Release() override { return --references; }
    HRESULT STDMETHODCALLTYPE OnStatusChange(DWORD flags) override
    {
        notices.push_back(flags);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetLocaleID(LCID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetPageContainer(IUnknown**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE TranslateAccelerator(MSG*) override { return S_FALSE; }
    ULONG references = 1;
    std::vector<DWORD> notices;
};

class PropertyPage : public ComponentFixture {
protected:
    // Uses EXPECT rather than ASSERT because gtest's ASSERT macros need a void function. The
    // factory is released at once, and the caller owns the returned page.
    IPropertyPage* CreatePage()
    {
        IClassFactory* factory = nullptr;
        EXPECT_EQ(GetPageClassObject(CLSID_PPageVexo, IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK);
        IPropertyPage* page = nullptr;
        EXPECT_EQ(factory->CreateInstance(nullptr, IID_IPropertyPage, reinterpret_cast<void**>(&page)), S_OK);
        factory->Release();
        return page;
    }
};

TEST_F(PropertyPage, ClassObjectServesOnlyThePage)
{
    // Set to a non-null value first so the test can see that a refused class is answered with a
    // null out pointer.
    void* object = reinterpret_cast<void*>(1);
    EXPECT_EQ(GetPageClassObject(CLSID_vexo_1c, IID_IClassFactory, &object), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(object, nullptr);
    IClassFactory* factory = nullptr;
    ASSERT_EQ(GetPageClassObject(CLSID_PPageVexo, IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK);
    CountingSite outer;
    // The page cannot be aggregated, and its factory makes only page interfaces, so IClassFactory
    // is refused.
    EXPECT_EQ(factory->CreateInstance(reinterpret_cast<IUnknown*>(&outer), IID_IUnknown, &object),
              CLASS_E_NOAGGREGATION);
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IClassFactory, &object), E_NOINTERFACE);
    factory->Release();
}

TEST_F(PropertyPage, PageInformation)
{
    IPropertyPage* page = CreatePage();
    PROPPAGEINFO info{};
    ASSERT_EQ(page->GetPageInfo(&info), S_OK);
    EXPECT_EQ(info.cb, sizeof(PROPPAGEINFO));
    EXPECT_EQ(std::u16string(info.pszTitle), u"Настройка ФР");
    EXPECT_EQ(std::u16string(info.pszHelpFile), u"Настройка ФР");
    EXPECT_EQ(std::u16string(info.pszDocString), u"Настройка ФР");
    EXPECT_EQ(info.size.cx, 334);
    EXPECT_EQ(info.size.cy, 249);
    // The three strings come from the COM task allocator and are the caller's to free.
    CoTaskMemFree(info.pszTitle);
    CoTaskMemFree(info.pszHelpFile);
    CoTaskMemFree(info.pszDocString);
    EXPECT_EQ(page->GetPageInfo(nullptr), E_POINTER);
    page->Release();
}

TEST_F(PropertyPage, ActivatedOnAComponentItIsDirtyUntilApplied)
{
    auto* component = static_cast<IUnknown*>(host->Query(IID_IUnknown));
    ASSERT_NE(component, nullptr);
    // Creating the page takes one module lock, and releasing it must give the lock back.
    const long locksBefore = ModuleLockCount();
    IPropertyPage* page = CreatePage();
    EXPECT_EQ(ModuleLockCount(), locksBefore + 1);
    CountingSite site;
    EXPECT_EQ(page->SetPageSite(&site), S_OK);
    EXPECT_EQ(page->SetObjects(1, &component), S_OK);
    EXPECT_EQ(page->IsPageDirty(), S_FALSE);
    // Show before Activate is refused, and so is a second Activate. Activation sends exactly one
    // dirty notice. Apply clears the dirty state without a further notice and writes the settings
    // file.
    EXPECT_EQ(page->Show(1), E_UNEXPECTED);
    RECT rect{0, 0, 500, 400};
    EXPECT_EQ(page->Activate(nullptr, &rect, FALSE), S_OK);
    EXPECT_EQ(page->Activate(nullptr, &rect, FALSE), E_UNEXPECTED);
    EXPECT_EQ(site.notices, (std::vector<DWORD>{PROPPAGESTATUS_DIRTY}));
    EXPECT_EQ(page->IsPageDirty(), S_OK);
    EXPECT_EQ(page->Apply(), S_OK);
    EXPECT_EQ(page->IsPageDirty(), S_FALSE);
    EXPECT_EQ(site.notices.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(SettingsFile()));
    EXPECT_EQ(page->Deactivate(), S_OK);
    EXPECT_EQ(page->SetObjects(1, nullptr), E_POINTER);
    page->Release();
    // Back to 1 only if the page released every reference it took on the site.
    EXPECT_EQ(site.references, 1u);
    EXPECT_EQ(ModuleLockCount(), locksBefore);
    component->Release();
}

// With no SetObjects, Activate makes a component of its own, which takes a second module lock.
// Both locks are gone after Deactivate and Release.
TEST_F(PropertyPage, WithoutObjectsItMakesItsOwnComponentAndReleasesIt)
{
    const long locksBefore = ModuleLockCount();
    IPropertyPage* page = CreatePage();
    RECT rect{0, 0, 500, 400};
    EXPECT_EQ(page->Activate(nullptr, &rect, FALSE), S_OK);
    // The page and its own component.
    EXPECT_EQ(ModuleLockCount(), locksBefore + 2);
    page->Deactivate();
    page->Release();
    EXPECT_EQ(ModuleLockCount(), locksBefore);
}

}  // namespace
