/*
 * Runs the emulated printer's setup commands in-process against a fresh state and checks reply
 * flags, reply data and the state fields they touch. It covers malformed data being refused
 * without change, the tax rate record format per model, a rate change being printed as a document,
 * setting the clock relative to the last fiscal record, round trips of printer date text, operator
 * names and passwords, department lookup, and taxpayer numbers before and after fiscalisation.
 */
#include <gtest/gtest.h>

#include "command_codes.h"
#include "command_table.h"
#include "printer_time.h"

namespace emu {
namespace {

using std::chrono::seconds;

class SetupCommandsTest : public ::testing::Test {
protected:
    Reply Run(std::uint8_t cmd, const std::string& data = "") { return table.Execute(cmd, state, data); }

    CommandTable table = DefaultCommandTable();
    PrinterState state;
};

// The whole flag vector is compared, so a reply carrying any extra flag fails these expectations.
const std::vector<int> kSyntax{kFlagSyntaxError};
const std::vector<int> kNotAllowed{kFlagNotAllowedInMode};

// Data a printer cannot read is refused with the syntax-error flag and changes nothing.
TEST_F(SetupCommandsTest, DataThePrinterCannotReadIsASyntaxError)
{
    // Among the cases: seven switch characters, or an eighth that is a letter; a rate with three
    // decimals; a record one field short; department 0; a 31-character operator name.
    const struct {
        std::uint8_t cmd;
        std::string data;
    } cases[] = {
        {cmd::kPrintSetup, ""},
        {cmd::kPrintSetup, "0" + std::string(37, 'x')},  // wider than a printed line
        {cmd::kPrintSetup, "C2"},
        {cmd::kPrintSetup, "L1"},
        {cmd::kPrintSetup, "IZ"},
        {cmd::kProgramSwitches, "1110000"},
        {cmd::kProgramSwitches, "1110000x"},
        {cmd::kLogoRow, "0,ABC"},
        {cmd::kLogoRow, "R128"},
        {cmd::kTaxRates, "2,1110,12.00,12.00,,"},  // an enabled group without a rate
        {cmd::kTaxRates, "4,1000,12.00,,,"},
        {cmd::kTaxRates, "2,1000,12.001,,,"},
        {cmd::kTaxRates, "2,1000,12.00,,"},
        {cmd::kSetSerialNumber, "ZK-1"},
        {cmd::kSetTaxNumbers, "12345678901234,1"},
        {cmd::kFiscalize, "1,2,3"},
        {cmd::kFiscalize, "12a,ZK10000001"},
        {cmd::kSetOperatorPassword, "25,6284,1"},
        {cmd::kSetOperatorPassword, "1,6284,"},
        {cmd::kSetOperatorName, "1,6284," + std::string(31, 'n')},
        {cmd::kSetDepartmentName, "0,Milk"},
        {cmd::kSetDepartmentName, "1,Milk\n" + std::string(47, 'm')},
        {cmd::kAdditionalPaymentType, "M"},
        {cmd::kAdditionalPaymentType, "I," + std::string(32, 'p')},
        {cmd::kSetDateTime, "09-12-26 10:15"},
    };
    for (const auto& c : cases) {
        // Each case is compared with a copy taken just before it, but only the header, switches,
        // rates and decimals are checked.
        const PrinterState before = state;
        EXPECT_EQ(Run(c.cmd, c.data).flags, kSyntax) << std::hex << int(c.cmd) << " " << c.data;
        EXPECT_EQ(state.layout.header, before.layout.header);
        EXPECT_EQ(state.switches.text, before.switches.text);
        EXPECT_EQ(state.taxRates.rates, before.taxRates.rates);
        EXPECT_EQ(state.taxRates.decimals, before.taxRates.decimals);
    }
}

TEST_F(SetupCommandsTest, TaxRateRecordCarriesTheRoundingCodeOnTK650ModelsOnly)
{
    // Groups one and four are enabled, giving mask "1001"; rates are held in hundredths, so 1200
    // reads as 12.00 and 550 as 5.50.
    state.taxRates.enabled = {true, false, false, true};
    state.taxRates.rates = {1200, 0, 0, 550};
    state.taxRates.rounding = 4;
    EXPECT_EQ(Run(cmd::kTaxRates).data, "2,1001,12.00,0.00,0.00,5.50");
    state.identity.modelName = "TK650KZ";
    // For a TK650KZ model the rounding code 4 is placed after the first field.
    EXPECT_EQ(Run(cmd::kTaxRates).data, "2,4,1001,12.00,0.00,0.00,5.50");
    // Decimals 0, rounding 9 and mask 0100 are stored; "8" reads back as 8.00 and each empty rate
    // as 0.00.
    EXPECT_EQ(Run(cmd::kTaxRates, "0,9,0100,,8,,").data, "0,9,0100,0.00,8.00,0.00,0.00");
    EXPECT_EQ(state.taxRates.decimals, 0);
    EXPECT_EQ(state.taxRates.rounding, 9);
}

TEST_F(SetupCommandsTest, ANewRateRecordIsPrintedAsADocument)
{
    // An accepted rate change takes the next document number and writes to the journal.
    const int documents = state.documents.lastDocument;
    ASSERT_TRUE(Run(cmd::kTaxRates, "2,1000,16.00,,,").flags.empty());
    EXPECT_EQ(state.documents.lastDocument, documents + 1);
    EXPECT_FALSE(state.journal.lines.empty());

    state.device.coverOpen = true;
    // With the cover open the change fails with a printer fault alone and the old 16.00 rate is
    // kept.
    EXPECT_EQ(Run(cmd::kTaxRates, "2,1000,12.00,,,").flags, std::vector<int>{kFlagPrinterFault});
    EXPECT_EQ(state.taxRates.rates[0], 1600) << "nothing printed, nothing changed";
}

TEST_F(SetupCommandsTest, ClockCannotBeSetBeforeTheLastFiscalRecord)
{
    // The clock source is fixed; a fiscal record stamped 12:00:00 forbids setting the clock one
    // second earlier but allows the same instant, which is then read back.
    state.clock.source = [] { return TimePoint{} + seconds(1'700'000'000); };
    state.fiscalMemory.records.push_back(FiscalRecord{1, *ParsePrinterDateTime("09-12-26 12:00:00")});
    EXPECT_EQ(Run(cmd::kSetDateTime, "09-12-26 11:59:59").flags, kNotAllowed);
    EXPECT_TRUE(Run(cmd::kSetDateTime, "09-12-26 12:00:00").flags.empty());
    EXPECT_EQ(Run(cmd::kGetDateTime).data, "09-12-26 12:00:00");
}

TEST_F(SetupCommandsTest, PrinterTimeTextRoundTrips)
{
    // Text is day-month-year then time; the 29th of February is valid in 24.
    for (const char* text : {"01-01-00 00:00:00", "29-02-24 23:59:59", "31-12-99 12:30:05"}) {
        const auto time = ParsePrinterDateTime(text);
        ASSERT_TRUE(time) << text;
        EXPECT_EQ(PrinterDateTimeText(*time), text);
    }
    // Refused: the 29th of February in 25, day 00, month 13, minute 60, slash separators and a
    // trailing space.
    for (const char* text : {"29-02-25 00:00:00", "00-01-26 00:00:00", "01-13-26 00:00:00", "01-01-26 00:60:00",
                             "01/01/26 00:00:00", "01-01-26 00:00:00 "})
        EXPECT_FALSE(ParsePrinterDateTime(text)) << text;
}

TEST_F(SetupCommandsTest, OperatorNameMayHoldCommasAndNeedsThePassword)
{
    // Everything after the number and password is the name, commas included; operator 5 is stored
    // at index 4.
    EXPECT_EQ(Run(cmd::kSetOperatorName, "5,6284,Petrov, senior").data, "P");
    EXPECT_EQ(state.masterData.operators[4].name, "Petrov, senior");
    // A wrong password is refused and the earlier name is kept.
    EXPECT_EQ(Run(cmd::kSetOperatorName, "5,0000,Other").flags, kNotAllowed);
    EXPECT_EQ(state.masterData.operators[4].name, "Petrov, senior");
}

TEST_F(SetupCommandsTest, UnknownDepartmentAnswersF)
{
    // Department 0, 25, 100, empty data and a non-number all answer "F".
    for (const char* data : {"0", "25", "", "x", "100"})
        EXPECT_EQ(Run(cmd::kGetDepartmentInfo, data).data, "F") << data;
}

TEST_F(SetupCommandsTest, TaxpayerNumbersChangeOnlyBeforeFiscalisation)
{
    // Before fiscal mode the numbers are accepted and the status flag is set; afterwards a change
    // is refused and the stored numbers are read back unchanged.
    EXPECT_TRUE(Run(cmd::kSetTaxNumbers, "600300123456,12345678").flags.empty());
    EXPECT_TRUE(state.Status().Test(kFlagTaxNumbersSet));
    state.registration.fiscalMode = true;
    EXPECT_EQ(Run(cmd::kSetTaxNumbers, "1,2").flags, kNotAllowed);
    EXPECT_EQ(Run(cmd::kGetTaxNumbers).data, "600300123456,12345678");
    EXPECT_TRUE(state.Status().Test(kFlagFiscalMode));
}

}  // namespace
}  // namespace emu
