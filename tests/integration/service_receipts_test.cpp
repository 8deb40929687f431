// Service receipts, free text, bar codes and the journal against the emulator.
#include "printer_fixture.h"

#include "expected_texts.h"

#include "date_stamps.h"
#include "device_log.h"
#include "result_codes.h"

#include <fstream>

namespace {

using ServiceReceipts = PrinterFixture;

// Reads a dump file in binary mode and keeps, from each line, only the text after its first "] ",
// so tests can compare record contents without the prefix in front of them.
std::vector<std::string> FileLines(const std::filesystem::path& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        // Binary mode keeps a CRLF line's carriage return, so it is removed here; without this, a
        // record such as "2,F" would not compare equal.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line.substr(line.find("] ") + 2));
    }
    return lines;
}

// A closed service receipt with one free-text line, so that the journal holds a document.
void PrintServiceReceipt(TK530KZ& device, const std::string& text)
{
    // These are ASSERTs inside a void helper, so a failure returns only from this helper and the
    // calling test then carries on.
    ASSERT_TRUE(device.OpenServiceInv(1, "6284"));
    ASSERT_TRUE(device.PrintFreeTextInServiceInv(text));
    int number = 0;
    ASSERT_TRUE(device.CloseServiceInv(number));
}

TEST_F(ServiceReceipts, OpenSendsOperatorAndPasswordWithoutALogLine)
{
    // With an operator and a password, command 0x26 carries them as "5,6284" and writes no log
    // line.
    ASSERT_TRUE(device->OpenServiceInv(5, "6284"));
    EXPECT_EQ(RequestCommands().back(), 0x26);
    EXPECT_EQ(LastRequestData(), "5,6284");
    EXPECT_TRUE(LogLines().empty());
    // A second open while the first service receipt is still open fails, and that failure is not
    // logged either.
    EXPECT_FALSE(device->OpenServiceInv(5, "6284"));
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(ServiceReceipts, CloseGivesTheDocumentNumber)
{
    // The number starts at -1 so the test can see that a failed close sets it to 0.
    int number = -1;
    EXPECT_FALSE(device->CloseServiceInv(number));
    EXPECT_EQ(number, 0);
    ASSERT_TRUE(device->OpenServiceInv(5, "6284"));
    ASSERT_TRUE(device->CloseServiceInv(number));
    // The number handed back matches the emulator's own record of its last document.
    EXPECT_EQ(number, emulator.WithState([](emu::PrinterState& s) { return s.documents.lastDocument; }));
    EXPECT_GT(number, 0);
    EXPECT_EQ(LastLogLine(), "CloseServiceInv(); //OK=0 OK");
}

TEST_F(ServiceReceipts, UtilityBuildOpensWithoutDataAndLogs)
{
    // In the utility build, the bare OpenServiceInv sends 0x26 with empty data and, unlike the
    // default build, logs the call.
    UseBuild(DriverBuild::Utility);
    ASSERT_TRUE(device->OpenServiceInv());
    EXPECT_EQ(RequestCommands().back(), 0x26);
    EXPECT_EQ(LastRequestData(), "");
    EXPECT_EQ(LastLogLine(), "OpenServiceInv(); //OK=0 OK");
    // The utility knows no journal modes either.
    int number = 0;
    ASSERT_TRUE(device->CloseServiceInv(number));
    // Operator 9999 starts no journal report here and still sends 0x26, whereas the default build
    // sends 0x77 for it.
    ASSERT_TRUE(device->OpenServiceInv(9999, ""));
    EXPECT_EQ(RequestCommands().back(), 0x26);
}

TEST_F(ServiceReceipts, FreeTextGoesToTheReceiptThatIsOpen)
{
    // With no receipt open, the printer refuses fiscal free text with code 505, and the log gives
    // that code's text.
    EXPECT_FALSE(device->PrintFreeTextInFiscalInv("a"));
    EXPECT_EQ(LastLogLine(), "PrintFreeTextInFiscalInv(); //ERROR=505 " + ExpectedText(505));
    ASSERT_TRUE(device->OpenServiceInv(1, "6284"));
    // The newline in the text reaches the printer as a space, as the request data checked below
    // shows.
    ASSERT_TRUE(device->PrintFreeTextInServiceInv("line\none"));
    EXPECT_EQ(RequestCommands().back(), 0x2A);
    EXPECT_EQ(LastRequestData(), "line one");
    EXPECT_EQ(LastLogLine(), "PrintFreeTextInServiceInv(); //OK=0 OK");
    int number = 0;
    ASSERT_TRUE(device->CloseServiceInv(number));
    ASSERT_TRUE(device->OpenFiscalInv(1, "6284", 1));
    ASSERT_TRUE(device->PrintFreeTextInFiscalInv("thanks"));
    // Free text in a fiscal receipt uses 0x36, while a service receipt uses 0x2A.
    EXPECT_EQ(RequestCommands().back(), 0x36);
    EXPECT_EQ(LastRequestData(), "thanks");
}

TEST_F(ServiceReceipts, PrintTextFallsBackToAServiceReceipt)
{
    ASSERT_TRUE(device->OpenServiceInv(1, "6284"));
    // PrintText first tries fiscal free text with 0x36, then sends 0x2A to the open service
    // receipt, so these two are the last commands sent.
    EXPECT_TRUE(device->PrintText(u"Привет"));
    const auto commands = RequestCommands();
    EXPECT_EQ(commands[commands.size() - 2], 0x36);
    EXPECT_EQ(commands.back(), 0x2A);
}

TEST_F(ServiceReceipts, TooLongTextIsRefusedAndNothingSent)
{
    // 220 characters are refused by the driver itself: no request reaches the emulator, and the
    // log line starts with ERROR=6.
    const size_t before = emulator.Requests().size();
    EXPECT_FALSE(device->PrintFreeTextInServiceInv(std::string(220, 'x')));
    EXPECT_EQ(emulator.Requests().size(), before);
    EXPECT_EQ(device->GetErrorCode(), ResultCode::kInvalidData);
    EXPECT_EQ(LastLogLine().rfind("PrintFreeTextInServiceInv(); //ERROR=6 ", 0), 0u);
}

TEST_F(ServiceReceipts, BarCodeTypeAndData)
{
    ASSERT_TRUE(device->PrintBarCode(2, "ABC-123"));
    EXPECT_EQ(RequestCommands().back(), 0x54);
    EXPECT_EQ(LastRequestData(), "2,ABC-123");
    EXPECT_EQ(LastLogLine(), "PrintBarCode(); //OK=0 OK");
    // The printer rejects bar code type 0 with code 4.
    EXPECT_FALSE(device->PrintBarCode(0, "12"));
    EXPECT_EQ(device->GetErrorCode(), 4);
    // The literal is split so that the \x05 escape does not take in the digits after it. The
    // control byte goes out as a space, and the call is expected to fail.
    EXPECT_TRUE(device->PrintBarCode(1, std::string("46070012\x05"
                                                    "3456",
                                                    13)) == false);
    EXPECT_EQ(LastRequestData(), "1,46070012 3456");
}

TEST_F(ServiceReceipts, JournalReportFollowsThePrintersSelection)
{
    PrintServiceReceipt(*device, "first");
    const size_t logged = LogLines().size();
    // With operator 9999 and an empty selection, the driver sends "I" and then prints "P,<*1",
    // taking the selection from the printer's answer. No log line is added.
    ASSERT_TRUE(device->OpenServiceInv(9999, ""));
    const auto data = RequestData();
    ASSERT_GE(data.size(), 2u);
    EXPECT_EQ(data[data.size() - 2], "I");
    EXPECT_EQ(data.back(), "P,<*1");
    EXPECT_EQ(LogLines().size(), logged);

    ASSERT_TRUE(device->OpenServiceInv(9999, "*1"));
    EXPECT_EQ(LastRequestData(), "P,<*1");
    EXPECT_EQ(RequestCommands().back(), 0x77);
}

TEST_F(ServiceReceipts, PrintReportEJ1CLogsItsSelection)
{
    PrintServiceReceipt(*device, "first");
    // The selection is written into the log line. For "bad" the printer answers code 4, yet the
    // call returns true and logs OK=4.
    EXPECT_TRUE(device->PrintReportEJ1C("1-1"));
    EXPECT_EQ(LastRequestData(), "P,<1-1");
    EXPECT_EQ(LastLogLine(), "PrintReportEJ1C(1-1); //OK=0 OK");
    EXPECT_TRUE(device->PrintReportEJ1C("bad"));  // exchange only: the syntax error does not fail it
    EXPECT_EQ(LastLogLine(), "PrintReportEJ1C(bad); //OK=4 " + ExpectedText(4));
}

TEST_F(ServiceReceipts, JournalReadingWritesEachRecordToTheDumpFile)
{
    PrintServiceReceipt(*device, "first");
    PrintServiceReceipt(*device, "F");  // a record that reads "F" must not end the reading
    const size_t logged = LogLines().size();
    // Operator 10000 reads the journal into "<selection>_<date>.log" in the log folder. The final
    // request carries "N", and the log grows by exactly one line per dump line.
    ASSERT_TRUE(device->OpenServiceInv(10000, "2"));
    const auto lines = FileLines(LogFolder() / ("2_" + DateStamp() + ".log"));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front().rfind("P,", 0), 0u) << "the reply to R comes first";
    EXPECT_NE(std::find(lines.begin(), lines.end(), "2,F"), lines.end());
    EXPECT_EQ(RequestData().back(), "N");
    EXPECT_EQ(LogLines().size(), logged + lines.size()) << "no command log line";
}

TEST_F(ServiceReceipts, JournalDumpFileStaysInTheLogFolder)
{
    PrintServiceReceipt(*device, "first");
    const std::string selection = "../../escape";
    // The "../.." selection goes through SafeLogNamePart for the file name, so the dump lands
    // inside the log folder and nothing appears two levels above it.
    device->OpenServiceInv(10000, selection);
    EXPECT_TRUE(std::filesystem::exists(LogFolder() / (SafeLogNamePart(selection) + "_" + DateStamp() + ".log")));
    EXPECT_FALSE(std::filesystem::exists(LogFolder() / ".." / ".." / ("escape_" + DateStamp() + ".log")));
}

}  // namespace
