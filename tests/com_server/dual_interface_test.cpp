// The component's dual interface on the built library, against the emulator:
// a receipt early-bound and the same receipt by name, the methods with bodies
// of their own, the accessors that differ from their members, and calls
// outside Init..Done.

#include "component_fixture.h"
#include "addin/addin_interfaces.h"
#include "dual_receipt.h"
#include "malformed_dispatch.h"

namespace {

// Command bytes looked for among the requests the emulator logged: SaleData keeps the data of sale
// requests, and the other two are checked as the last request sent.
constexpr uint8_t kSaleCommand = 0x31;
constexpr uint8_t kOpenReceiptCommand = 0x30;
constexpr uint8_t kOperatorReportCommand = 0x69;

// Adds the component's early-bound interface to ComponentFixture's host. The base SetUp runs first
// so the host exists before it is queried, and TearDown releases the interface before the base
// tears the host down.
class DualInterface : public ComponentFixture {
protected:
    void SetUp() override
    {
        ComponentFixture::SetUp();
        dual = static_cast<Ivexo_1c*>(host->Query(IID_Ivexo_1c));
        ASSERT_NE(dual, nullptr);
    }
    void TearDown() override
    {
        if (dual != nullptr) dual->Release();
        ComponentFixture::TearDown();
    }
    // Starts at -1 so an accessor that leaves the value unwritten is not read as 0.
    LONG ResultCode()
    {
        LONG code = -1;
        dual->get_ResultCode(&code);
        return code;
    }
    // Pairs requests with their data by index and stops at the shorter list. For example, commands
    // {0x30, 0x31, 0x31} give data[1] and data[2].
    std::vector<std::string> SaleData() const
    {
        std::vector<std::string> sales;
        const auto commands = RequestCommands();
        const auto data = RequestData();
        for (std::size_t i = 0; i < commands.size() && i < data.size(); ++i)
            if (commands[i] == kSaleCommand) sales.push_back(data[i]);
        return sales;
    }
    Ivexo_1c* dual = nullptr;
};

// Each sale is the name in CP1251, a tab, 1, a tab, the byte 0xC0, then price*quantity. The
// literal is split after \xC0 because a hex escape would otherwise take in the digits that follow
// it.
const std::vector<std::string> kReceiptSales = {Cp1251(u"Молоко") + "\t1\t\xC0"
                                                                    "150.50*2.000",
                                                Cp1251(u"Хлеб") + "\t1\t\xC0"
                                                                  "99.90*1.000"};

// The early-bound receipt and the receipt by name are compared against the same kReceiptSales, so
// both paths must send identical sale data.
TEST_F(DualInterface, ReceiptEarlyBound)
{
    RunReceiptEarlyBound(*dual, kPort);
    EXPECT_EQ(SaleData(), kReceiptSales);
}

TEST_F(DualInterface, TheSameReceiptByName)
{
    // Query hands back a reference, which the test releases at its end.
    auto* dispatch = static_cast<IDispatch*>(host->Query(IID_IDispatch));
    ASSERT_NE(dispatch, nullptr);
    RunReceiptByName(*dispatch, kPort);
    EXPECT_EQ(SaleData(), kReceiptSales);
    ExpectReadOnlyPutRefused(*dispatch);
    ExpectNumberTextPutsChecked(*dispatch);
    dispatch->Release();
}

TEST_F(DualInterface, MalformedCallsByNameAreRefused)
{
    auto* dispatch = static_cast<IDispatch*>(host->Query(IID_IDispatch));
    ASSERT_NE(dispatch, nullptr);
    ExpectMalformedDispatchRefused(*dispatch);
    dispatch->Release();
}

// COM identity: the IUnknown reached through the dual interface must be the same pointer as the
// host's. Each query adds a reference, so each is released.
TEST_F(DualInterface, IdentityIsTheComponents)
{
    void* unknownFromDual = nullptr;
    ASSERT_EQ(dual->QueryInterface(IID_IUnknown, &unknownFromDual), S_OK);
    void* unknown = host->Query(IID_IUnknown);
    EXPECT_EQ(unknownFromDual, unknown);
    static_cast<IUnknown*>(unknownFromDual)->Release();
    static_cast<IUnknown*>(unknown)->Release();
    void* extender = nullptr;
    EXPECT_EQ(dual->QueryInterface(IID_ILanguageExtender, &extender), S_OK);
    static_cast<IUnknown*>(extender)->Release();
}

TEST_F(DualInterface, AccessorsThatDifferFromTheirMembers)
{
    // The value written is not the one read back: a timeout of 250 reads as 0, and an Absolute of
    // 2 reads as 1.
    EXPECT_EQ(dual->put_Timeout(250), S_OK);
    LONG timeout = -1;
    EXPECT_EQ(dual->get_Timeout(&timeout), S_OK);
    EXPECT_EQ(timeout, 0);

    EXPECT_EQ(dual->put_Absolute(2), S_OK);
    BYTE absolute = 9;
    EXPECT_EQ(dual->get_Absolute(&absolute), S_OK);
    EXPECT_EQ(absolute, 1);
    // The same BYTE is reused, so reading 0 proves get_ReportType wrote it.
    EXPECT_EQ(dual->put_ReportType(0), S_OK);
    EXPECT_EQ(dual->get_ReportType(&absolute), S_OK);
    EXPECT_EQ(absolute, 0);

    // Line feeds stay, unlike through the 1C property.
    BSTR text = AllocBstr(u"Первая\nвторая");
    EXPECT_EQ(dual->put_StringForPrinting(text), S_OK);
    SysFreeString(text);
    EXPECT_EQ(dual->get_StringForPrinting(&text), S_OK);
    EXPECT_EQ(BstrText(text), u"Первая\nвторая");
    SysFreeString(text);

    LONG com = 0, baud = 0;
    EXPECT_EQ(dual->get_ComNumber(&com), S_OK);
    EXPECT_EQ(dual->get_BaudRate(&baud), S_OK);
    EXPECT_EQ(com, 1);
    EXPECT_EQ(baud, 115200);
    EXPECT_EQ(dual->get_LDCount(nullptr), E_POINTER);
}

TEST_F(DualInterface, ConnectedAndTestWithoutAPrinter)
{
    // Nothing is connected yet, and port 15 has no printer. Test still returns S_OK; the failure
    // shows only in ResultCode.
    EXPECT_EQ(dual->Connected(), S_FALSE);
    EXPECT_EQ(dual->put_ComNumber(15), S_OK);
    EXPECT_EQ(dual->Test(), S_OK);
    EXPECT_NE(ResultCode(), 0);
    EXPECT_EQ(dual->Connected(), S_FALSE);
}

TEST_F(DualInterface, FrTypeByPosition)
{
    // The type is set through the host's property before AddLD, so the new record carries it.
    host->Set(u"LDFrType", HostValue::Text(u"TK1050"));
    BSTR name = AllocBstr(u"Касса");
    dual->put_LDName(name);
    SysFreeString(name);
    ASSERT_EQ(dual->AddLD(), S_OK);
    // Only position 0, the single device, has a type. Positions -1 and 1 give an empty string but
    // still S_OK.
    const std::vector<std::pair<LONG, std::u16string>> cases = {{-1, u""}, {0, u"TK1050"}, {1, u""}};
    for (const auto& [position, expected] : cases) {
        LONG at = position;
        BSTR type = nullptr;
        EXPECT_EQ(dual->FrType(&at, &type), S_OK);
        EXPECT_EQ(BstrText(type), expected) << position;
        SysFreeString(type);
    }
    LONG at = 0;
    EXPECT_EQ(dual->FrType(&at, nullptr), E_POINTER);
    EXPECT_EQ(dual->SaveLD(), S_OK);
    EXPECT_EQ(dual->LoadLD(), S_OK);
}

TEST_F(DualInterface, FindNextDeviceSearchesAfterTheGivenPort)
{
    // From port 16 nothing is tried.
    LONG com = 16, speed = 3;
    // Port 16 is the top of the search, so a start there tries nothing. No request is sent, and
    // both in/out values stay as given.
    EXPECT_EQ(dual->FindNextDevice(&com, &speed), S_FALSE);
    EXPECT_EQ(com, 16);
    EXPECT_EQ(speed, 3);
    EXPECT_TRUE(RequestCommands().empty());

    // From the port before the emulator's, at the given speed index.
    com = kPort - 1;
    speed = 5;
    // A start of kPort-1 reaches the emulator's port at the given speed index 5 and leaves the
    // component connected.
    EXPECT_EQ(dual->FindNextDevice(&com, &speed), S_OK);
    EXPECT_EQ(com, kPort);
    EXPECT_EQ(speed, 5);
    EXPECT_EQ(dual->Connected(), S_OK);

    // A negative speed starts at index 0; after the emulator's port nothing answers.
    com = kPort;
    speed = -4;
    // The speed index comes back normalised to 0 even though the search fails.
    EXPECT_EQ(dual->FindNextDevice(&com, &speed), S_FALSE);
    EXPECT_EQ(com, kPort);
    EXPECT_EQ(speed, 0);
    EXPECT_EQ(dual->FindNextDevice(nullptr, &speed), E_POINTER);
}

TEST_F(DualInterface, FindNextDeviceFromMinusOneStartsAtPortZero)
{
    // The ports folder maps COM names to devices. A COM0 link to the emulator's device lets a
    // search from -1 succeed on port 0.
    const auto ports = folder / "ports";
    std::filesystem::create_symlink(std::filesystem::read_symlink(ports / ("COM" + std::to_string(kPort))),
                                    ports / "COM0");
    LONG com = -1, speed = 0;
    EXPECT_EQ(dual->FindNextDevice(&com, &speed), S_OK);
    EXPECT_EQ(com, 0);
    EXPECT_EQ(speed, 0);
}

TEST_F(DualInterface, FindNextDeviceTriesPort16LastAndNothingFromThereOn)
{
    // The printer answers on port 16 as well: only a start below 16 reaches it.
    const auto ports = folder / "ports";
    // COM16 is linked to the emulator's device as well, so the printer answers on port 16.
    std::filesystem::create_symlink(std::filesystem::read_symlink(ports / ("COM" + std::to_string(kPort))),
                                    ports / "COM16");
    LONG com = 15, speed = 6;
    EXPECT_EQ(dual->FindNextDevice(&com, &speed), S_OK);
    EXPECT_EQ(com, 16);
    EXPECT_EQ(speed, 6);
    const std::size_t asked = RequestCommands().size();

    // The largest start must not wrap round to the bottom of the range.
    for (const LONG start : {LONG{16}, LONG{17}, LONG{2147483646}, LONG{2147483647}}) {
        SCOPED_TRACE(start);
        com = start;
        speed = 2;
        EXPECT_EQ(dual->FindNextDevice(&com, &speed), S_FALSE);
        EXPECT_EQ(com, start);
        EXPECT_EQ(speed, 2);
    }
    EXPECT_EQ(RequestCommands().size(), asked);
}

TEST_F(DualInterface, OwnBodiesCallTheDeviceDirectly)
{
    // These methods send their requests without going through the 1C method table. The
    // open-receipt data is operator, password and department, joined by commas: 3,6284,2.
    ASSERT_EQ(Connect(*host), 0);
    EXPECT_EQ(dual->PrintOperationReg(), S_OK);
    EXPECT_EQ(RequestCommands().back(), kOperatorReportCommand);
    dual->put_OperatorNumber(3);
    BSTR password = AllocBstr(u"6284");
    dual->put_Password(password);
    SysFreeString(password);
    dual->put_Department(2);
    EXPECT_EQ(dual->PrintDocumentTitle(), S_OK);
    EXPECT_EQ(RequestCommands().back(), kOpenReceiptCommand);
    EXPECT_EQ(LastDataOf(kOpenReceiptCommand), "3,6284,2");
}

TEST_F(DualInterface, OutsideInitAndDone)
{
    // A second host of its own that has not been through Init. Every call is E_UNEXPECTED until
    // Init, works after it, and is E_UNEXPECTED again after Done. The one BSTR serves both phases
    // and is freed at the end.
    auto fresh = std::make_unique<AddinHost>(OLVIN_LIBRARY_PATH);
    ASSERT_EQ(fresh->Create(), S_OK);
    auto* early = static_cast<Ivexo_1c*>(fresh->Query(IID_Ivexo_1c));
    ASSERT_NE(early, nullptr);
    DOUBLE price = 0;
    EXPECT_EQ(early->get_Price(&price), E_UNEXPECTED);
    EXPECT_EQ(early->Beep(), E_UNEXPECTED);
    BSTR text = AllocBstr(u"x");
    EXPECT_EQ(early->CloseCheck(text, 1), E_UNEXPECTED);
    EXPECT_EQ(early->Init(), S_OK);
    EXPECT_EQ(early->put_Price(12.5), S_OK);
    EXPECT_EQ(early->get_Price(&price), S_OK);
    EXPECT_EQ(price, 12.5);
    EXPECT_EQ(fresh->Done(), S_OK);
    EXPECT_EQ(early->put_Price(1), E_UNEXPECTED);
    EXPECT_EQ(early->Total(text, 1), E_UNEXPECTED);
    SysFreeString(text);
    early->Release();
}

}  // namespace
