/*
 * Integration tests that drive the printer driver's fiscalisation commands against the emulator.
 * After each call they check the request data, the reply, the result code, the last log line and
 * the emulator's registration state. SetUp writes the taxpayer numbers and then runs
 * DiagnosticInfo, so every test starts with the serial number already read and the numbers already
 * stored. The emulator's state is read and changed only through WithState. Several tests search
 * every log line to prove that no password text was ever written.
 */
#include "printer_fixture.h"

#include "expected_texts.h"

#include <algorithm>

namespace {

// A printer ready to be fiscalised: serial number, taxpayer numbers, tax rates and clock set.
class Fiscalization : public PrinterFixture {
protected:
    // The order matters. DiagnosticInfo runs after SetRNNAndRNM, so the serial number that later
    // fiscalisation calls send is already read. It is also the last request, which is why the
    // first test finds empty data last and the taxpayer numbers at index 0.
    void SetUp() override
    {
        PrinterFixture::SetUp();
        ASSERT_TRUE(device->SetRNNAndRNM("600300123456", "12345678"));
        ASSERT_TRUE(device->DiagnosticInfo());
    }

    // The lambda returns the registration by value, so the result is a snapshot that later
    // emulator changes do not alter.
    emu::FiscalRegistration Registration()
    {
        return emulator.WithState([](emu::PrinterState& s) { return s.registration; });
    }

    // Returns true if any log line contains the text as a substring; the password tests rely on
    // this to show that masking happened on every line.
    bool LogMentions(const std::string& text) const
    {
        const auto lines = LogLines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
};

TEST_F(Fiscalization, TaxpayerNumbersAreWrittenAndReadBack)
{
    // The last SetUp request, DiagnosticInfo, carries no data. The taxpayer numbers, joined by one
    // comma, are the first request recorded.
    EXPECT_EQ(LastRequestData(), "");  // DiagnosticInfo
    EXPECT_EQ(RequestData()[0], "600300123456,12345678");
    std::string rnn, rnm;
    EXPECT_TRUE(device->GetRNNAndRNM(rnn, rnm));
    EXPECT_EQ(RequestCommands().back(), 0x63);
    EXPECT_EQ(rnn, "600300123456");
    EXPECT_EQ(rnm, "12345678");
    EXPECT_EQ(LastLogLine(), "GetRNNAndRNM(600300123456,12345678); //OK=0 OK");
    EXPECT_TRUE(LogMentions("SetRNNAndRNM(RNN=600300123456,RNM=12345678); //OK=0 OK"));
}

TEST_F(Fiscalization, EverythingAfterTheFirstCommaOfTheReplyIsTheRnm)
{
    // A comma inside the stored RNM shows that the reply is split only at its first comma, so
    // "1,2" comes back whole.
    emulator.WithState([](emu::PrinterState& s) { s.registration.rnm = "1,2"; });
    std::string rnn, rnm;
    EXPECT_TRUE(device->GetRNNAndRNM(rnn, rnm));
    EXPECT_EQ(rnm, "1,2");
    // With the port closed the call fails and empties both outputs instead of keeping the values
    // from the successful call above.
    device->port->Close();
    EXPECT_FALSE(device->GetRNNAndRNM(rnn, rnm));
    EXPECT_EQ(rnn, "");
    EXPECT_EQ(rnm, "");
}

TEST_F(Fiscalization, FiscalisingPutsThePrinterIntoFiscalModeOnceAndHidesThePassword)
{
    std::string reply;
    // The password and the serial number are sent joined by a comma, while the log line shows the
    // password as ****.
    EXPECT_TRUE(device->Fiscalization("908172", device->serialNumber, reply));
    EXPECT_EQ(LastRequestData(), "908172," + device->serialNumber);
    EXPECT_EQ(reply, "0");
    EXPECT_EQ(device->fiscalizationAnswer, "") << "no reason code: cleared when the log line derived the code";
    EXPECT_EQ(LastLogLine(), "Fiscalization(****," + device->serialNumber + "); //OK=0 OK");
    EXPECT_TRUE((*device->statusBits)[43]);
    EXPECT_TRUE(Registration().fiscalMode);
    EXPECT_NE(emulator.WithState([](emu::PrinterState& s) { return s.tape.Text(); }).find("\xD4\xC8\xD1\xCA"),
              std::string::npos)
        << "the fiscalisation document is printed";

    // A printer that is already fiscal refuses a second fiscalisation with 505, and the first
    // password stays stored.
    EXPECT_FALSE(device->Fiscalization("271809", device->serialNumber, reply));
    EXPECT_EQ(device->GetErrorCode(), 505);
    EXPECT_EQ(Registration().inspectorPassword, "908172");
    EXPECT_FALSE(LogMentions("908172"));
    EXPECT_FALSE(LogMentions("271809"));
}

// The printer's answer "1".."9" gives the result codes 512..520.
TEST_F(Fiscalization, RefusalsAnswerWithTheirReasonCode)
{
    const struct {
        const char* what;
        void (*prepare)(emu::PrinterState&);
        std::string serial;
        int code;
    } cases[] = {
        {"serial number not set", [](emu::PrinterState& s) { s.identity.serialNumber.clear(); }, "ZK1", 514},
        {"another serial number", [](emu::PrinterState&) {}, "ZK999", 515},
        {"receipt open", [](emu::PrinterState& s) { s.serviceReceipt.open = true; }, "", 516},
        {"receipts since Z", [](emu::PrinterState& s) { s.dayTotals.fiscalReceipts = 2; }, "", 517},
        {"no tax rates", [](emu::PrinterState& s) { s.taxRates.programmed = false; }, "", 518},
        {"no tax group", [](emu::PrinterState& s) { s.taxRates.enabled = {}; }, "", 519},
        {"clock not set", [](emu::PrinterState& s) { s.flags.Set(emu::kFlagClockNotSet); }, "", 520},
        {"fiscal memory read-only", [](emu::PrinterState& s) { s.flags.Set(emu::kFlagFiscalMemoryReadOnly); }, "", 520},
    };
    // Each case saves a copy of the whole emulator state, applies its change and restores the copy
    // at the end, so no case leaks into the next.
    for (const auto& c : cases) {
        emu::PrinterState saved = emulator.WithState([](emu::PrinterState& s) { return s; });
        emulator.WithState(c.prepare);
        std::string reply;
        // An empty serial in a case stands for the printer's own serial number, so only the first
        // two cases send a different one.
        const std::string serial = c.serial.empty() ? device->serialNumber : c.serial;
        EXPECT_FALSE(device->Fiscalization("11111", serial, reply)) << c.what;
        // The expected reply is the single digit '1' + code - 512. For 514 that is '1' + 2, giving
        // "3"; both 520 cases expect "9".
        EXPECT_EQ(reply, std::string(1, static_cast<char>('1' + c.code - 512))) << c.what;
        EXPECT_EQ(device->GetErrorCode(), c.code) << c.what;
        EXPECT_EQ(LastLogLine(),
                  "Fiscalization(****," + serial + "); //ERROR=" + std::to_string(c.code) + " " + ExpectedText(c.code))
            << c.what;
        EXPECT_FALSE(Registration().fiscalMode) << c.what;
        emulator.WithState([&](emu::PrinterState& s) { s = saved; });
    }
}

TEST_F(Fiscalization, WithoutPaperNothingIsFiscalised)
{
    // Running out of paper fails the call with 508 and leaves fiscal mode off. Once paper is back,
    // the same call succeeds, so the refusal left nothing half done.
    emulator.SetPaperOut(true);
    std::string reply;
    EXPECT_FALSE(device->Fiscalization("11111", device->serialNumber, reply));
    EXPECT_EQ(device->GetErrorCode(), 508);
    EXPECT_FALSE(Registration().fiscalMode);
    emulator.SetPaperOut(false);
    EXPECT_TRUE(device->Fiscalization("11111", device->serialNumber, reply));
}

TEST_F(Fiscalization, ReRegistrationSendsTheNewPasswordFirstAndLogsNoPassword)
{
    std::string reply;
    ASSERT_TRUE(device->Fiscalization("11111", device->serialNumber, reply));
    // The new password is sent before the old one, followed by the RNN and RNM. Both passwords are
    // masked in the log line.
    EXPECT_TRUE(device->reFiscalization("11111", "22222", "600300999999", "87654321", reply));
    EXPECT_EQ(LastRequestData(), "22222,11111,600300999999,87654321");
    EXPECT_EQ(reply, "0");
    EXPECT_EQ(LastLogLine(), "reFiscalization(****,****,600300999999,87654321); //OK=0 OK");
    const auto registration = Registration();
    EXPECT_EQ(registration.rnn, "600300999999");
    EXPECT_EQ(registration.inspectorPassword, "22222");
    EXPECT_EQ(registration.reRegistrations, 1);
    EXPECT_FALSE(LogMentions("11111"));
    EXPECT_FALSE(LogMentions("22222"));

    // After re-registration the old password no longer matches, so the reply "3" maps to 514.
    EXPECT_FALSE(device->reFiscalization("11111", "33333", "600300999999", "87654321", reply));
    EXPECT_EQ(reply, "3");
    EXPECT_EQ(device->GetErrorCode(), 514) << "wrong tax-inspector password";

    // A limit of 1 is already used up by the re-registration above, so the next attempt gives 513
    // even with the correct password.
    emulator.WithState([](emu::PrinterState& s) { s.registration.reRegistrationLimit = 1; });
    EXPECT_FALSE(device->reFiscalization("22222", "33333", "600300999999", "87654321", reply));
    EXPECT_EQ(device->GetErrorCode(), 513);
}

TEST_F(Fiscalization, ReRegisteringAPrinterNotYetFiscalIsNotAllowed)
{
    std::string reply = "untouched";
    // On a printer that is not yet fiscal, the call empties the caller's reply and sets 505.
    EXPECT_FALSE(device->reFiscalization("1", "2", "3", "4", reply));
    EXPECT_EQ(reply, "");
    EXPECT_EQ(device->GetErrorCode(), 505);
    EXPECT_EQ(device->fiscalizationAnswer, "") << "an answer that is no reason code is cleared";
}

TEST_F(Fiscalization, AResentRequestIsNotFiscalisedTwice)
{
    // A bad checksum makes the driver send the frame again. The two SetUp requests plus the
    // rejected and the resent frame give at least four requests, yet command 0x48 runs only once.
    emulator.InjectBadChecksum();
    std::string reply;
    EXPECT_TRUE(device->Fiscalization("11111", device->serialNumber, reply));
    EXPECT_EQ(reply, "0");
    EXPECT_EQ(emulator.ExecutedCount(0x48), 1);
    EXPECT_GE(emulator.Requests().size(), 4u);
}

TEST_F(Fiscalization, SerialNumberIsConfirmedByP)
{
    // SetManufacturersSerialNumber succeeds only when the printer answers P.
    EXPECT_TRUE(device->SetManufacturersSerialNumber("ZK20000002"));
    EXPECT_EQ(LastRequestData(), "ZK20000002");
    EXPECT_EQ(LastLogLine(), "SetManufacturersSerialNumber(Serial=ZK20000002); //OK=0 OK");
    EXPECT_EQ(emulator.WithState([](emu::PrinterState& s) { return s.identity.serialNumber; }), "ZK20000002");

    emulator.WithState([](emu::PrinterState& s) { s.registration.fiscalMode = true; });
    // In fiscal mode the answer F fails the call without setting an error code, so the log line
    // reads ERROR=0 followed by the text for 0.
    EXPECT_FALSE(device->SetManufacturersSerialNumber("ZK30000003")) << "reply F without the error sign";
    EXPECT_EQ(device->GetErrorCode(), 0);
    EXPECT_EQ(LastLogLine(), "SetManufacturersSerialNumber(Serial=ZK30000003); //ERROR=0 OK");
}

TEST_F(Fiscalization, CallerTextCannotAddAFieldToTheCommand)
{
    std::string reply;
    // Commas and line breaks in caller text are sent as spaces, so "1,2" cannot become two fields
    // and "ZK1\n" arrives as "ZK1 ".
    EXPECT_FALSE(device->Fiscalization("1,2", "ZK1\n", reply));
    EXPECT_EQ(LastRequestData(), "1 2,ZK1 ");
    EXPECT_FALSE(device->SetRNNAndRNM("1,2", "3"));
    EXPECT_EQ(LastRequestData(), "1 2,3");
    EXPECT_EQ(device->GetErrorCode(), 4);
}

}  // namespace
