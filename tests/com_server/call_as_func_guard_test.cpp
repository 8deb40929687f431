// CallAsFunc reads the result code after the method ran, and that read may
// itself talk to the printer (a refused close asks for the receipt's state)
// and allocate. Memory that runs out there must come back as a result, not as
// an exception through the host's interface.

#include <atomic>
#include <cstdlib>
#include <thread>

#include "component_fixture.h"
#include "cvexo_1c.h"
#include "failing_allocation.h"

namespace {

constexpr uint8_t kCloseReceiptCommand = 0x38;
constexpr uint8_t kReceiptStateCommand = 0x4C;
constexpr int kNotAllowedFlag = 9;
// A refused close of a receipt that is not open.
constexpr LONG kRefusedInMode = 505;

// The test's own thread: the emulator's worker thread must keep allocating.
const std::thread::id testThread = std::this_thread::get_id();

// The emulator logs "RX 01 LEN SEQ CMD ..." for each request before it answers it.
uint8_t CommandOfLoggedRequest(const std::string& line)
{
    constexpr std::size_t kCommandOffset = 3 + 3 * 3;
    if (line.rfind("RX ", 0) != 0 || line.size() < kCommandOffset + 2) return 0;
    return static_cast<uint8_t>(std::strtoul(line.substr(kCommandOffset, 2).c_str(), nullptr, 16));
}

// Counts the requests for the receipt's state and makes the test's thread run
// out of memory from a chosen one on.
class CallAsFuncGuard : public ComponentFixture {
protected:
    void SetUp() override
    {
        emulator.SetLogSink([this](const std::string& line) {
            if (CommandOfLoggedRequest(line) != kReceiptStateCommand) return;
            if (++stateRequests == failFrom) FailAllocationsOf(testThread);
        });
        ComponentFixture::SetUp();
    }
    // The close of a receipt that is not open, which the printer refuses.
    void RefuseNextClose() { emulator.SetFlagsOnNextReply({kNotAllowedFlag}); }

    std::atomic<int> stateRequests{0};
    std::atomic<int> failFrom{0};
};

TEST_F(CallAsFuncGuard, OutOfMemoryWhileTheResultCodeIsDerivedIsAResult)
{
    ILanguageExtender* extender = nullptr;
    ASSERT_EQ(Cvexo_1c::Create(nullptr, IID_ILanguageExtender, reinterpret_cast<void**>(&extender)), S_OK);
    IInitDone* initDone = nullptr;
    ASSERT_EQ(extender->QueryInterface(IID_IInitDone, reinterpret_cast<void**>(&initDone)), S_OK);
    Ivexo_1c* dual = nullptr;
    ASSERT_EQ(extender->QueryInterface(IID_Ivexo_1c, reinterpret_cast<void**>(&dual)), S_OK);
    ASSERT_EQ(initDone->Init(nullptr), S_OK);
    dual->put_ComNumber(kPort);
    ASSERT_EQ(dual->Connect(), S_OK);
    ASSERT_EQ(dual->Connected(), S_OK);
    const LONG close = Cvexo_1c::FindMethodIndex(u"CloseFCheck");

    // The method alone: what it asks itself (its log line carries the code too).
    RefuseNextClose();
    stateRequests = 0;
    EXPECT_EQ(extender->CallAsProc(close, nullptr), S_OK);
    const int byTheMethod = stateRequests;

    // As a function, the request after those is the derivation's own.
    RefuseNextClose();
    stateRequests = 0;
    failFrom = byTheMethod + 1;
    VARIANT result;
    VariantInit(&result);
    HRESULT outcome = S_OK;
    bool thrown = false;
    try {
        outcome = extender->CallAsFunc(close, &result, nullptr);
    } catch (...) {
        thrown = true;
    }
    StopFailingAllocations();
    EXPECT_FALSE(thrown);
    EXPECT_EQ(stateRequests, byTheMethod + 1);
    EXPECT_EQ(outcome, E_OUTOFMEMORY);
    EXPECT_EQ(result.vt, VT_I4);
    EXPECT_EQ(RequestCommands().back(), kReceiptStateCommand);

    // With memory again, the same call gives the printer's code for a refused close.
    failFrom = 0;
    RefuseNextClose();
    EXPECT_EQ(extender->CallAsFunc(close, &result, nullptr), S_OK);
    EXPECT_EQ(result.vt, VT_I4);
    EXPECT_EQ(result.lVal, kRefusedInMode);

    initDone->Done();
    dual->Release();
    initDone->Release();
    extender->Release();
}

}  // namespace
