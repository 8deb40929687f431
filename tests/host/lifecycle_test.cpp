// The component's life as a host sees it through the interfaces' slots:
// creation, Init and Done out of order, null out-pointers, the library's lock.
#include "addin/addin_interfaces.h"
#include "component_fixture.h"
#include "component_ids.h"

namespace {

// Each test gets its own loaded library and one created object; an ASSERT in SetUp ends the test
// before its body runs, so the bodies may take both for granted.
class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.Loaded()) << host.LoadError();
        ASSERT_EQ(host.Create(), S_OK);
    }
    // Calls through this table reach the component's slots with exactly the arguments a test
    // passes, nulls and out-of-range indexes included.
    host_abi::LanguageExtenderSlots const& Slots() const { return *host.Extender()->slots; }

    AddinHost host{OLVIN_LIBRARY_PATH};
};

TEST_F(Lifecycle, AFreshObjectAnswersForItsInterfacesBeforeInit)
{
    // A successful query adds a reference under COM's rules, so each interface found is released
    // again and the object's count ends where Create left it.
    for (const IID* iid : {&IID_IUnknown, &IID_IInitDone, &IID_ILanguageExtender, &IID_ISpecifyPropertyPages}) {
        auto* object = static_cast<host_abi::Interface<host_abi::UnknownSlots>*>(host.Query(*iid));
        ASSERT_NE(object, nullptr);
        object->slots->Release(object);
    }
    // The object itself offers no class factory; that interface comes only from GetClassObject, as
    // the last test shows.
    EXPECT_EQ(host.Query(IID_IClassFactory), nullptr);
}

TEST_F(Lifecycle, TheSettingsPageIsNamed)
{
    auto* pages =
        static_cast<host_abi::Interface<host_abi::SpecifyPropertyPagesSlots>*>(host.Query(IID_ISpecifyPropertyPages));
    ASSERT_NE(pages, nullptr);
    CAUUID list{};
    EXPECT_EQ(pages->slots->GetPages(pages, &list), S_OK);
    ASSERT_EQ(list.cElems, 1u);
    EXPECT_TRUE(IsEqualCLSID(list.pElems[0], CLSID_PPageVexo));
    // The page array is allocated by the callee and freed by the caller with CoTaskMemFree, as
    // CAUUID requires.
    CoTaskMemFree(list.pElems);
    pages->slots->unknown.Release(pages);
}

TEST_F(Lifecycle, InfoAndExtensionName)
{
    ASSERT_EQ(host.Init(), S_OK);
    HostValue version;
    EXPECT_EQ(host.GetInfo(version), S_OK);
    EXPECT_EQ(version.type, VT_I4);
    EXPECT_EQ(version.integer, 2000);
    std::u16string name;
    EXPECT_EQ(host.RegisterExtensionAs(name), S_OK);
    EXPECT_EQ(name, u"vexo_1c");
    EXPECT_EQ(host.Done(), S_OK);
}

TEST_F(Lifecycle, ValuesAndCallsOutsideInitAndDoneAreRefused)
{
    VARIANT value;
    VariantInit(&value);
    auto* self = host.Extender();
    // Names and counts are there before Init.
    EXPECT_EQ(host.FindProp(u"ResultCode"), 172);
    EXPECT_EQ(host.FindMethod(u"CutCheck"), 0);
    // Values and calls are what Init guards: each is refused with E_UNEXPECTED, the read even at
    // index 172, which FindProp has just returned.
    EXPECT_EQ(Slots().GetPropVal(self, 172, &value), E_UNEXPECTED);
    EXPECT_EQ(Slots().SetPropVal(self, 0, &value), E_UNEXPECTED);
    EXPECT_EQ(Slots().CallAsProc(self, 0, nullptr), E_UNEXPECTED);

    ASSERT_EQ(host.Init(), S_OK);
    // A second Init and a second Done both report S_OK, so the calls need not be paired one to
    // one.
    EXPECT_EQ(host.Init(), S_OK);
    EXPECT_EQ(host.Get(u"ComNumber").integer, 1);
    EXPECT_EQ(host.Done(), S_OK);
    EXPECT_EQ(host.Done(), S_OK);
    // After Done the guard is back: the read fails again and leaves the VARIANT empty.
    EXPECT_EQ(Slots().GetPropVal(self, 172, &value), E_UNEXPECTED);
    EXPECT_EQ(value.vt, VT_EMPTY);
    VARIANT result;
    VariantInit(&result);
    EXPECT_EQ(Slots().CallAsFunc(self, 0, &result, nullptr), E_UNEXPECTED);
    // A refused call still writes an integer result, so the caller finds VT_I4 rather than the
    // VT_EMPTY it passed in.
    EXPECT_EQ(result.vt, VT_I4);
}

TEST_F(Lifecycle, NullOutPointersGiveEPointer)
{
    ASSERT_EQ(host.Init(), S_OK);
    auto* self = host.Extender();
    // Index 0 is a valid index (GetNParams answers S_OK for it in the next test), so the null
    // out-pointer is the only fault in each of these calls.
    EXPECT_EQ(Slots().RegisterExtensionAs(self, nullptr), E_POINTER);
    EXPECT_EQ(Slots().GetNProps(self, nullptr), E_POINTER);
    EXPECT_EQ(Slots().FindProp(self, nullptr, nullptr), E_POINTER);
    EXPECT_EQ(Slots().GetPropName(self, 0, 0, nullptr), E_POINTER);
    EXPECT_EQ(Slots().GetPropVal(self, 0, nullptr), E_POINTER);
    EXPECT_EQ(Slots().SetPropVal(self, 0, nullptr), E_POINTER);
    EXPECT_EQ(Slots().IsPropReadable(self, 0, nullptr), E_POINTER);
    EXPECT_EQ(Slots().IsPropWritable(self, 0, nullptr), E_POINTER);
    EXPECT_EQ(Slots().GetNMethods(self, nullptr), E_POINTER);
    EXPECT_EQ(Slots().FindMethod(self, nullptr, nullptr), E_POINTER);
    EXPECT_EQ(Slots().GetMethodName(self, 0, 0, nullptr), E_POINTER);
    EXPECT_EQ(Slots().GetNParams(self, 0, nullptr), E_POINTER);
    EXPECT_EQ(Slots().HasRetVal(self, 0, nullptr), E_POINTER);
    EXPECT_EQ(Slots().CallAsFunc(self, 0, nullptr, nullptr), E_POINTER);
    EXPECT_EQ(host.InitDone()->slots->GetInfo(host.InitDone(), nullptr), E_POINTER);
    // A null name is the empty name: not found.
    LONG index = 5;
    // The out-index is written even on a miss: 5 becomes -1, so a stale value cannot pass for a
    // hit.
    EXPECT_EQ(Slots().FindProp(self, nullptr, &index), S_FALSE);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(host.Done(), S_OK);
}

TEST_F(Lifecycle, IndexesOutsideTheTables)
{
    ASSERT_EQ(host.Init(), S_OK);
    auto* self = host.Extender();
    LONG count = 0;
    EXPECT_EQ(Slots().GetNMethods(self, &count), S_OK);
    // 79 methods and 347 properties, so the valid indexes run 0..78 and 0..346; the loops below
    // probe one past each end and -1.
    EXPECT_EQ(count, 79);
    EXPECT_EQ(Slots().GetNProps(self, &count), S_OK);
    EXPECT_EQ(count, 347);
    BSTR name = nullptr;
    for (LONG index : {79, -1}) {
        // Each refusal is S_FALSE rather than an error: the name stays null, the count becomes -1,
        // the flag FALSE and the result an integer.
        EXPECT_EQ(Slots().GetMethodName(self, index, 0, &name), S_FALSE);
        EXPECT_EQ(name, nullptr);
        EXPECT_EQ(Slots().GetNParams(self, index, &count), S_FALSE);
        EXPECT_EQ(count, -1);
        BOOL flag = TRUE;
        EXPECT_EQ(Slots().HasRetVal(self, index, &flag), S_FALSE);
        EXPECT_EQ(flag, FALSE);
        EXPECT_EQ(Slots().CallAsProc(self, index, nullptr), S_FALSE);
        VARIANT result;
        VariantInit(&result);
        EXPECT_EQ(Slots().CallAsFunc(self, index, &result, nullptr), S_FALSE);
        EXPECT_EQ(result.vt, VT_I4);
    }
    for (LONG index : {347, -1}) {
        EXPECT_EQ(Slots().GetPropName(self, index, 0, &name), S_FALSE);
        VARIANT value;
        VariantInit(&value);
        // A refused property read leaves the VARIANT empty, unlike the refused call, which fills
        // in an integer.
        EXPECT_EQ(Slots().GetPropVal(self, index, &value), S_FALSE);
        EXPECT_EQ(value.vt, VT_EMPTY);
    }
    // The last entries of both tables answer; each returned BSTR belongs to the caller and is
    // freed here.
    EXPECT_EQ(Slots().GetMethodName(self, 78, 1, &name), S_OK);
    EXPECT_EQ(BstrText(name), u"ПечатьОтчетовЭЖ");
    SysFreeString(name);
    EXPECT_EQ(Slots().GetPropName(self, 346, 0, &name), S_OK);
    EXPECT_EQ(BstrText(name), u"StringNumber");
    SysFreeString(name);
    BOOL flag = FALSE;
    EXPECT_EQ(Slots().HasRetVal(self, 77, &flag), S_OK);
    EXPECT_EQ(flag, TRUE);
    EXPECT_EQ(Slots().GetNParams(self, 36, &count), S_OK);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(Slots().GetNParams(self, 70, &count), S_OK);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(Slots().GetNParams(self, 0, &count), S_OK);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(host.Done(), S_OK);
}

TEST_F(Lifecycle, TheLibraryStaysWhileAnObjectLivesOrALockIsHeld)
{
    // The live object alone holds the library; once its last reference is released, a server lock
    // holds it again until it is unlocked.
    EXPECT_EQ(host.CanUnloadNow(), S_FALSE);
    host.Release();
    EXPECT_EQ(host.CanUnloadNow(), S_OK);
    EXPECT_EQ(host.LockServer(TRUE), S_OK);
    EXPECT_EQ(host.CanUnloadNow(), S_FALSE);
    EXPECT_EQ(host.LockServer(FALSE), S_OK);
    EXPECT_EQ(host.CanUnloadNow(), S_OK);
}

TEST_F(Lifecycle, AnUnmatchedUnlockTakesNothingAway)
{
    // While the object lives, a release of a lock never taken leaves the object's hold.
    EXPECT_EQ(host.LockServer(FALSE), S_OK);
    EXPECT_EQ(host.CanUnloadNow(), S_FALSE);
    host.Release();
    EXPECT_EQ(host.CanUnloadNow(), S_OK);

    // Unlocked twice more than locked: the count stays at zero, and the next lock holds again.
    EXPECT_EQ(host.LockServer(FALSE), S_OK);
    EXPECT_EQ(host.LockServer(FALSE), S_OK);
    EXPECT_EQ(host.CanUnloadNow(), S_OK);
    // The extra unlocks were not kept as a debt: had the count gone to -2, this lock would make it
    // -1 and unloading would still be allowed.
    EXPECT_EQ(host.LockServer(TRUE), S_OK);
    EXPECT_EQ(host.CanUnloadNow(), S_FALSE);
    EXPECT_EQ(host.LockServer(FALSE), S_OK);
    EXPECT_EQ(host.CanUnloadNow(), S_OK);
}

TEST_F(Lifecycle, TheClassObjectIsAClassFactoryOnly)
{
    // The out-pointer starts non-null so the test can see the refusal write null into it.
    void* object = reinterpret_cast<void*>(1);
    EXPECT_EQ(host.GetClassObject(IID_IInitDone, &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(host.GetClassObject(IID_IUnknown, &object), S_OK);
    ASSERT_NE(object, nullptr);
    auto* factory = static_cast<host_abi::Interface<host_abi::ClassFactorySlots>*>(object);
    void* created = reinterpret_cast<void*>(1);
    int outer = 0;
    // A non-null outer pointer asks for aggregation, which is refused with CLASS_E_NOAGGREGATION
    // and a null result.
    EXPECT_EQ(factory->slots->CreateInstance(factory, &outer, IID_IInitDone, &created), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(created, nullptr);
    factory->slots->unknown.Release(factory);
}

}  // namespace
