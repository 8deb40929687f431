/*
 * Report tests drive the driver's report commands against the emulator and check three things for
 * each call: the command byte and data of the request frame, the log line written, and what the
 * emulator's state or tape shows afterward. The helpers build the expected log line, count tape
 * lines in cp1251, and preload a shift of sales so that day totals, Z report filing and fiscal
 * memory queries have figures to return. The Z report sequence must run journal print, journal
 * clear and Z report in that order, and stop at the first refused or failed step. A lost Z reply
 * is resent and filed only once. A final test runs a whole shift end to end: the sales reach the
 * day totals, the X report leaves them in place, and the Z report files them and zeroes them.
 */
#include "printer_fixture.h"

#include "expected_texts.h"

#include "tape_text.h"

#include <algorithm>

namespace {

using Reports = PrinterFixture;

// Builds the log line the driver is expected to write: the call's text, then OK= or ERROR= with
// the code, a blank and the code's expected text. ok and code are independent: a refusal with
// clean flags logs ERROR=0, and the paper-out journal print logs OK=508.
std::string Logged(const std::string& logText, bool ok, int code)
{
    return logText + (ok ? "OK=" : "ERROR=") + std::to_string(code) + " " + ExpectedText(code);
}

// How often the tape shows the line (cp1251 bytes).
long TapeCount(emu::PrinterEmulator& emulator, const std::string& line)
{
    // The tape holds cp1251 bytes and lines are compared whole, byte for byte, so the line passed
    // in must already be converted. A line that differs only by trailing text is not counted.
    return emulator.WithState(
        [&](emu::PrinterState& s) { return std::count(s.tape.lines.begin(), s.tape.lines.end(), line); });
}

// Converts the UTF-8 literal to cp1251 first, so tests can write the expected report headings as
// readable text.
bool TapeHas(emu::PrinterEmulator& emulator, const std::string& utf8)
{
    return TapeCount(emulator, emu::Cp1251(utf8)) > 0;
}

// A shift with some sales: cash 125.50, card 3.00, groups А and Б.
void SellSomething(emu::PrinterState& s)
{
    // Amounts are in hundredths. Payment type 0 holds 125.50 and type 2 holds 3.00. The tax groups
    // hold 112.00 and 16.50, which sum to 128.50, the same total as the payment types.
    s.dayTotals.salesByPaymentType[0] = 12550;
    s.dayTotals.salesByPaymentType[2] = 300;
    s.dayTotals.salesByTaxGroup[0] = 11200;
    s.dayTotals.salesByTaxGroup[1] = 1650;
    // Two fiscal receipts today. The last receipt number is set separately from the count.
    s.dayTotals.fiscalReceipts = 2;
    s.documents.lastFiscalReceipt = 4;
    // Setting a start time marks the shift as open. After a Z report it must be empty again.
    s.shift.start = s.clock.Now();
}

// Each case checks only the last request and the last log line, so the cases are independent. The
// tape checks after the loop see every report printed by the cases.
TEST_F(Reports, CommandsWithoutDataSendTheirByteAndLogTheirName)
{
    struct Case {
        const char* name;
        std::function<bool(TK530KZ&)> call;
        uint8_t command;
        std::string data;
        std::string logText;
    };
    // DepartmentReport(false) goes out as 0x69, the operator report command. The tax rate report
    // joins its two dates with ','.
    const Case cases[] = {
        {"X report", [](TK530KZ& d) { return d.DailyFinancialReport('3'); }, 0x45, "3", "DailyFinancialReport(); //"},
        {"operators", [](TK530KZ& d) { return d.OperatorReport(); }, 0x69, "", "OperatorReport(); //"},
        {"departments", [](TK530KZ& d) { return d.DepartmentReport(true); }, 0x42, "", "DepartmentReport(); //"},
        {"operators as department report", [](TK530KZ& d) { return d.DepartmentReport(false); }, 0x69, "",
         "DepartmentReport(); //"},
        {"articles", [](TK530KZ& d) { return d.ReportByArticle("P"); }, 0x6F, "P", "ReportByArticle(Option=P); //"},
        {"diagnostic", [](TK530KZ& d) { return d.PrintDiagnostic(); }, 0x47, "", "PrintDiagnostic(); //"},
        {"tax rates", [](TK530KZ& d) { return d.ReportOnTaxRates("010314", "310314"); }, 0x32, "010314,310314",
         "ReportOnTaxRates(); //"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.call(*device)) << c.name;
        EXPECT_EQ(RequestCommands().back(), c.command) << c.name;
        EXPECT_EQ(LastRequestData(), c.data) << c.name;
        EXPECT_EQ(LastLogLine(), Logged(c.logText, true, 0)) << c.name;
    }
    EXPECT_TRUE(TapeHas(emulator, "X-ОТЧЕТ"));
    EXPECT_TRUE(TapeHas(emulator, "ОТЧЕТ ПО ОТДЕЛАМ"));
    EXPECT_TRUE(TapeHas(emulator, "ОТЧЕТ ПО СТАВКАМ НДС"));
}

// In the Utility build the flag is ignored and both calls send 0x42. In the build used by the test
// above, false gives 0x69.
TEST_F(Reports, UtilityBuildAlwaysPrintsTheDepartmentReport)
{
    UseBuild(DriverBuild::Utility);
    EXPECT_TRUE(device->DepartmentReport());
    EXPECT_TRUE(device->DepartmentReport(false));
    EXPECT_EQ(RequestCommands(), (std::vector<uint8_t>{0x42, 0x42}));
    EXPECT_EQ(LastLogLine(), Logged("DepartmentReport(); //", true, 0));
}

TEST_F(Reports, ReportsAreRefusedWhileAReceiptIsOpen)
{
    // Only the emulator's state is set: the driver opened no receipt itself, yet it is refused.
    // The 505 it derives also appears in the log.
    emulator.WithState([](emu::PrinterState& s) { s.receipt.open = true; });
    EXPECT_FALSE(device->DailyFinancialReport('3'));
    EXPECT_EQ(device->GetErrorCode(), 505);
    EXPECT_EQ(LastLogLine(), Logged("DailyFinancialReport(); //", false, 505));
}

TEST_F(Reports, TaxRateReportAnsweredFIsARefusalEvenWithCleanFlags)
{
    // The from date lies after the to date. The call fails while no status flag is set, so the
    // code stays 0 and the log reads ERROR=0.
    EXPECT_FALSE(device->ReportOnTaxRates("310314", "010314"));
    EXPECT_EQ(LastLogLine(), Logged("ReportOnTaxRates(); //", false, 0));
    // A ',' in a date must not add a field.
    EXPECT_FALSE(device->ReportOnTaxRates("01,0314", "310314"));
    // The comma becomes a blank, so the data still has exactly two comma-separated fields.
    EXPECT_EQ(LastRequestData(), "01 0314,310314");
}

TEST_F(Reports, ArticleReportOptionIsLoggedAsSent)
{
    // The line feed becomes a blank both in the frame and in the logged option, so the log shows
    // what was really sent. The printer refuses the option with code 4.
    EXPECT_FALSE(device->ReportByArticle("Q\n"));
    EXPECT_EQ(LastRequestData(), "Q ");
    EXPECT_EQ(LastLogLine(), Logged("ReportByArticle(Option=Q ); //", false, 4));
}

TEST_F(Reports, DayTotalsByPaymentTypeComeAsTenTexts)
{
    emulator.WithState([](emu::PrinterState& s) {
        SellSomething(s);
        // Two default fiscal memory records. f[8] follows their count, as the shift test also
        // shows: 0 before the Z report and 1 after it.
        s.fiscalMemory.records.resize(2);
    });
    std::string f[10];
    EXPECT_TRUE(device->DailyReportByTypesOfPayment(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9]));
    EXPECT_EQ(RequestCommands().back(), 0x6E);
    // The fields are the printer's texts in hundredths, not scaled by decimals: 12550 stands for
    // 125.50.
    const std::string expected[10] = {"12550", "0", "300", "0", "0", "0", "0", "0", "2", "5"};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(f[i], expected[i]) << i;
    EXPECT_EQ(LastLogLine(), Logged("DailyReportByTypesOfPayment(); //", true, 0));

    // A reply with status flag 0 set makes the call fail. Every output string must keep its old
    // value, none of them half written.
    for (auto& field : f) field = "kept";
    emulator.SetFlagsOnNextReply({0});
    EXPECT_FALSE(device->DailyReportByTypesOfPayment(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9]));
    for (const auto& field : f) EXPECT_EQ(field, "kept");
}

TEST_F(Reports, DayTotalsByTaxGroupAreScaledByTheDecimals)
{
    // With decimals 2, the value 2550 is divided by 100 and gives 25.5.
    emulator.WithState([](emu::PrinterState& s) { s.dayTotals.salesByTaxGroup = {2550, 0, 0, 0, 0}; });
    device->decimals = 2;
    double tax[5] = {-1, -1, -1, -1, -1};
    EXPECT_TRUE(device->AmountOfSavingsPerDay(tax[0], tax[1], tax[2], tax[3], tax[4]));
    EXPECT_EQ(RequestCommands().back(), 0x41);
    EXPECT_DOUBLE_EQ(tax[0], 25.5);
    for (int i = 1; i < 5; ++i) EXPECT_EQ(tax[i], 0.0);
    EXPECT_EQ(LastLogLine(), Logged("AmountOfSavingsPerDay(); //", true, 0));

    // The same rule as for the string outputs: a refused reply writes none of the five doubles.
    double kept[5] = {7, 7, 7, 7, 7};
    emulator.SetFlagsOnNextReply({0});
    EXPECT_FALSE(device->AmountOfSavingsPerDay(kept[0], kept[1], kept[2], kept[3], kept[4]));
    for (double value : kept) EXPECT_EQ(value, 7.0);
}

TEST_F(Reports, ZReportIsRefusedUntilTheJournalIsPrintedAndCleared)
{
    // A journal that has not been printed and cleared blocks the Z report with 505, and no fiscal
    // record is written.
    emulator.WithState([](emu::PrinterState& s) { s.journal.lines = {"receipt"}; });
    EXPECT_FALSE(device->DailyFinancialReport('1'));
    EXPECT_EQ(device->GetErrorCode(), 505);
    emulator.WithState([](emu::PrinterState& s) { EXPECT_TRUE(s.fiscalMemory.records.empty()); });
}

// Journal print, journal clear, Z report: three lines, and the shift is closed.
TEST_F(Reports, ZReportSequenceClosesTheShift)
{
    // SellSomething gives the day totals, and the two journal lines must be printed before they
    // are cleared.
    emulator.WithState([](emu::PrinterState& s) {
        SellSomething(s);
        s.journal.lines = {"receipt 1", "receipt 2"};
    });
    EXPECT_TRUE(device->ZReportSequence());
    EXPECT_EQ(RequestCommands(), (std::vector<uint8_t>{0x78, 0x78, 0x45}));
    EXPECT_EQ(RequestData(), (std::vector<std::string>{"PL", "E", "1"}));
    EXPECT_EQ(LogLines(), (std::vector<std::string>{Logged("EJ(PL); //", true, 0), Logged("EJ(E); //", true, 0),
                                                    Logged("DailyFinancialReport(); //", true, 0)}));
    // sales is 11200 + 1650 = 12850. The included tax works out as 11200 × 12 / 112 = 1200 and
    // 1650 × 12 / 112 ≈ 176.8, rounded to 177. Filing the record zeroes the day totals and ends
    // the shift.
    emulator.WithState([](emu::PrinterState& s) {
        ASSERT_EQ(s.fiscalMemory.records.size(), 1u);
        const emu::FiscalRecord& record = s.fiscalMemory.records[0];
        EXPECT_EQ(record.number, 1);
        EXPECT_EQ(record.receipts, 2);
        EXPECT_EQ(record.sales, 12850);
        EXPECT_EQ(record.taxes, 1200 + 177);  // 12 % included in 112.00 and in 16.50
        EXPECT_EQ(s.dayTotals.salesByPaymentType[0], 0);
        EXPECT_EQ(s.dayTotals.fiscalReceipts, 0);
        EXPECT_FALSE(s.shift.start.has_value());
    });
    EXPECT_TRUE(TapeHas(emulator, "Z-ОТЧЕТ № 1"));
    EXPECT_TRUE(TapeHas(emulator, "ЭЛЕКТРОННЫЙ ЖУРНАЛ"));
    EXPECT_TRUE(TapeHas(emulator, "receipt 2"));

    // One record has been used, so 1799 fields are left.
    int free = 0;
    EXPECT_TRUE(device->FreeFieldsByFiscalMemory(free));
    EXPECT_EQ(free, 1799);
}

// The printer refused to print the journal (no paper): its lines exist nowhere else, so the
// sequence must not go on to clear it.
TEST_F(Reports, ZReportSequenceStopsWhenTheJournalPrintIsRefused)
{
    emulator.WithState([](emu::PrinterState& s) { s.journal.lines = {"receipt 1"}; });
    // With paper out the printer answers the journal print with 508 while the driver logs OK=508.
    // Only the PL request goes out, and the journal line remains.
    emulator.SetPaperOut(true);
    EXPECT_FALSE(device->ZReportSequence());
    EXPECT_EQ(RequestData(), (std::vector<std::string>{"PL"}));
    EXPECT_EQ(LogLines(), (std::vector<std::string>{Logged("EJ(PL); //", true, 508)}));
    emulator.WithState([](emu::PrinterState& s) { EXPECT_EQ(s.journal.lines.size(), 1u); });
}

TEST_F(Reports, ZReportSequenceStopsAtAFailedExchange)
{
    // With the port closed nothing reaches the emulator. The first step logs ERROR=103 and the
    // sequence goes no further.
    device->port->Close();
    EXPECT_FALSE(device->ZReportSequence());
    EXPECT_TRUE(emulator.Requests().empty());
    EXPECT_EQ(LogLines(), (std::vector<std::string>{Logged("EJ(PL); //", false, 103)}));
}

// The reply of the Z report is lost; the driver sends the same frame again and the printer
// answers it from its last reply: one fiscal record, one report on the tape.
TEST_F(Reports, ZReportResentAfterALostReplyIsWrittenOnce)
{
    // The first reply is dropped. The driver resends the same frame, the emulator counts two
    // requests but executes 0x45 once, and answers from its stored reply.
    emulator.WithState([](emu::PrinterState& s) { SellSomething(s); });
    emulator.InjectSilence(1);
    EXPECT_TRUE(device->DailyFinancialReport('1'));
    EXPECT_EQ(emulator.Requests().size(), 2u);
    EXPECT_EQ(emulator.ExecutedCount(0x45), 1);
    emulator.WithState([](emu::PrinterState& s) {
        EXPECT_EQ(s.fiscalMemory.records.size(), 1u);
        EXPECT_EQ(std::count(s.tape.lines.begin(), s.tape.lines.end(), emu::Cp1251("Z-ОТЧЕТ № 1")), 1);
    });
}

// The password and the range go into the data, but the log line carries only the method name.
TEST_F(Reports, FiscalMemoryReportsSendPasswordAndRangeButLogNeither)
{
    struct Case {
        const char* name;
        std::function<bool(TK530KZ&)> call;
        uint8_t command;
        std::string data;
        bool ok;
        std::string logText;
    };
    const Case cases[] = {
        {"full by number", [](TK530KZ& d) { return d.FullFiscalReportByNumber("secret", "", 1, 25); }, 0x49,
         "secret,1,25", true, "FullFiscalReportByNumber(); //"},
        {"reduced by number", [](TK530KZ& d) { return d.ReduceFiscalReportByNumber("secret", "", 2, 2); }, 0x5F,
         "secret,2,2", true, "ReduceFiscalReportByNumber(); //"},
        {"full by date", [](TK530KZ& d) { return d.FullFiscalReportByDate("secret", "", "010314", "310314"); }, 0x5E,
         "secret,010314,310314", true, "FullFiscalReportByDate(); //"},
        {"reduced by date", [](TK530KZ& d) { return d.ReduceFiscalReportByDate("secret", "", "010314", "310314"); },
         0x4F, "secret,010314,310314", true, "ReduceFiscalReportByDate(); //"},
        // The extra text is glued to the first range value.
        {"extra", [](TK530KZ& d) { return d.FullFiscalReportByNumber("secret", "X", 7, 9); }, 0x49, "secret,X7,9",
         false, "FullFiscalReportByNumber(); //"},
        // A ',' in the password must not shift the range.
        {"comma", [](TK530KZ& d) { return d.FullFiscalReportByNumber("sec,ret", "", 1, 2); }, 0x49, "sec ret,1,2",
         false, "FullFiscalReportByNumber(); //"},
    };
    // Fiscal mode is on, the inspector password is "secret", and the two records are dated 5 March
    // 2014 and 1 April 2014. The cases "extra" and "comma" send X7 and "sec ret", which the
    // printer refuses with code 4.
    emulator.WithState([](emu::PrinterState& s) {
        s.registration.fiscalMode = true;
        s.registration.inspectorPassword = "secret";
        s.fiscalMemory.records.resize(2);
        s.fiscalMemory.records[0].number = 1;
        s.fiscalMemory.records[0].date = std::chrono::sys_days{std::chrono::year{2014} / 3 / 5};
        s.fiscalMemory.records[1].number = 2;
        s.fiscalMemory.records[1].date = std::chrono::sys_days{std::chrono::year{2014} / 4 / 1};
    });
    // A refused case is logged with code 4 and a successful one with 0.
    for (const auto& c : cases) {
        EXPECT_EQ(c.call(*device), c.ok) << c.name;
        EXPECT_EQ(RequestCommands().back(), c.command) << c.name;
        EXPECT_EQ(LastRequestData(), c.data) << c.name;
        EXPECT_EQ(LastLogLine(), Logged(c.logText, c.ok, c.ok ? 0 : 4)) << c.name;
    }
    EXPECT_TRUE(TapeHas(emulator, "ПОЛНЫЙ ФИСКАЛЬНЫЙ ОТЧЕТ"));
    EXPECT_TRUE(TapeHas(emulator, "СОКРАЩЕННЫЙ ФИСКАЛЬНЫЙ ОТЧЕТ"));
    // Record 1 by number and by the dates of March, record 2 only by number.
    EXPECT_EQ(TapeCount(emulator, emu::TapeRow(emu::Cp1251("Z № 1"), "05-03-14")), 2);
    // The March date range leaves out record 2. Only the number range 2..2 prints it.
    EXPECT_EQ(TapeCount(emulator, emu::TapeRow(emu::Cp1251("Z № 2"), "01-04-14")), 1);
}

}  // namespace

namespace {

// A whole shift through the driver: the receipt's figures reach the day totals, the X report
// leaves them, the Z report sequence files them into the fiscal memory and starts afresh.
TEST_F(Reports, AShiftFromTheFirstSaleToTheZReport)
{
    ASSERT_TRUE(device->DiagnosticInfo());
    device->decimals = 2;
    // groupB is the letter right after groupA. The two sales fall into the first two tax groups.
    const std::string groupA = "\xC0", groupB = "\xC1";
    double paid = 0;
    ASSERT_TRUE(device->OpenFiscalInv(1, "6284", 1));
    // 112.00 + 3 × 5.50 = 128.50, paid with 200.00.
    ASSERT_TRUE(device->RegisterSale(u"Milk", u"", 0, groupA, 112.00, 1, false, 0, ""));
    ASSERT_TRUE(device->RegisterSale(u"Bread", u"", 0, groupB, 5.50, 3, false, 0, ""));
    ASSERT_TRUE(device->Total("", "", "P", 200.00, paid));
    ASSERT_TRUE(device->CloseFiscalInv());

    ASSERT_TRUE(device->DailyFinancialReport('3'));
    double tax[5] = {};
    ASSERT_TRUE(device->AmountOfSavingsPerDay(tax[0], tax[1], tax[2], tax[3], tax[4]));
    EXPECT_DOUBLE_EQ(tax[0], 112.0);
    EXPECT_DOUBLE_EQ(tax[1], 16.5);
    std::string f[10];
    ASSERT_TRUE(device->DailyReportByTypesOfPayment(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9]));
    // All 128.50 was paid in payment type 0 and comes back as "12850" in hundredths. f[8] is still
    // 0 before the Z report.
    EXPECT_EQ(f[0], "12850");
    EXPECT_EQ(f[8], "0");

    // After the sequence, the day totals are zero and f[8] has become 1.
    ASSERT_TRUE(device->ZReportSequence());
    ASSERT_TRUE(device->AmountOfSavingsPerDay(tax[0], tax[1], tax[2], tax[3], tax[4]));
    EXPECT_EQ(tax[0], 0.0);
    ASSERT_TRUE(device->DailyReportByTypesOfPayment(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9]));
    EXPECT_EQ(f[0], "0");
    EXPECT_EQ(f[8], "1");
    std::string record, date;
    int receipts = 0;
    float sales = 0, taxes = 0;
    // taxes is 12.00 + 1.77 = 13.77, the included 12 % of 112.00 and of 16.50, the same split as
    // in ZReportSequenceClosesTheShift.
    ASSERT_TRUE(device->GetLastFiscalRecordInfo(record, receipts, sales, taxes, date));
    EXPECT_EQ(record, "1");
    EXPECT_EQ(receipts, 1);
    EXPECT_FLOAT_EQ(sales, 128.5f);
    EXPECT_FLOAT_EQ(taxes, 13.77f);
    EXPECT_TRUE(TapeHas(emulator, "X-ОТЧЕТ"));
    EXPECT_TRUE(TapeHas(emulator, "Z-ОТЧЕТ № 1"));
}

}  // namespace
