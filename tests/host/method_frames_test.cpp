// Methods by name, each with the frames the printer receives for it: a method
// that ran another method's action, or none, shows here.
#include "component_fixture.h"

#include <utility>

namespace {

// One request as the emulator recorded it, command byte and data text; the defaulted == lets whole
// frame lists be compared in one EXPECT_EQ.
struct Frame {
    uint8_t command;
    std::string data;
    bool operator==(const Frame&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Frame& frame)
{
    // The command prints in hex to match the table's 0x literals; std::dec resets the base so the
    // numbers printed after it are decimal again.
    return out << "0x" << std::hex << int{frame.command} << std::dec << " \"" << frame.data << '"';
}

using Property = std::pair<const char16_t*, HostValue>;

// One table row: properties set before the call, the frames it must send in order, and properties
// read after it.
struct MethodCase {
    const char16_t* method;
    std::vector<Property> inputs;
    std::vector<Frame> frames;  // empty: nothing is sent
    std::vector<Property> outputs;
};

// Printer identity and taxpayer numbers the reading methods must bring back.
constexpr char16_t kEmulatorRnn[] = u"600400118833";
constexpr char16_t kEmulatorRnm[] = u"000071542290";
// The serial SetLongSerialNumber writes is the one GetLongSerialNumberAndLongRNM must read back
// later in the same run.
constexpr char16_t kProgrammedSerial[] = u"ZK20260417";

class MethodFrames : public ComponentFixture {
protected:
    // Pairs commands and data from index `first` on; the shorter of the two lists bounds the loop,
    // so neither is read past its end.
    std::vector<Frame> FramesSince(std::size_t first) const
    {
        const auto commands = RequestCommands();
        const auto data = RequestData();
        std::vector<Frame> frames;
        for (std::size_t i = first; i < commands.size() && i < data.size(); ++i)
            frames.push_back({commands[i], data[i]});
        return frames;
    }
    void ExpectProperty(const Property& expected)
    {
        const HostValue read = host->Get(expected.first);
        // The printed value is traced first so a type mismatch still shows what was read; the
        // ASSERT then stops before members of the wrong type are compared.
        SCOPED_TRACE(std::string(read.Print()));
        ASSERT_EQ(read.type, expected.second.type);
        if (read.type == VT_BSTR)
            EXPECT_EQ(read.text, expected.second.text);
        else if (read.type == VT_R8)
            EXPECT_DOUBLE_EQ(read.real, expected.second.real);
        else
            EXPECT_EQ(read.integer, expected.second.integer);
    }
};

TEST_F(MethodFrames, EachMethodSendsItsCommandWithItsProperties)
{
    // Set before connecting so the taxpayer-number reads have known values; the emulator holds
    // them converted with Cp1251.
    emulator.WithState([](emu::PrinterState& state) {
        state.registration.rnn = Cp1251(kEmulatorRnn);
        state.registration.rnm = Cp1251(kEmulatorRnm);
    });
    ASSERT_EQ(Connect(*host), 0);
    const auto Int = HostValue::Int;
    const auto Text = HostValue::Text;
    // clang-format off
    const MethodCase cases[] = {
        // The link closes: nothing reaches the printer until it is connected again.
        {u"ServerDisconnect", {}, {}, {}},
        {u"GetLastError", {}, {}, {{u"ResultCode", Int(103)}}},
        // A fresh port session starts with a status request, then the link check.
        {u"ServerConnect", {}, {{0x4A, ""}, {0x5A, ""}, {0x53, ""}}, {{u"ResultCode", Int(0)}}},
        {u"GetLastError", {}, {{0x20, ""}}, {}},
        {u"Beep", {}, {{0x50, "294,125"}}, {}},
        {u"OPENDRAWER", {}, {{0x6A, "1"}}, {}},
        {u"PrintBarCode", {{u"BarCode", Text(u"CODE128-0042-TEST-0001")}},
         {{0x54, "2,CODE128-0042-TEST-0001"}}, {}},
        {u"OpenSCheck", {{u"OperatorNumber", Int(5)}, {u"Password", Text(u"6284")}}, {{0x26, "5,6284"}},
         {{u"ResultCode", Int(0)}}},
        {u"CloseSCheck", {}, {{0x27, ""}}, {{u"ResultCode", Int(0)}}},
        {u"PrintDocumentTitle", {{u"OperatorNumber", Int(3)}, {u"Password", Text(u"6284")}, {u"Department", Int(7)}},
         {{0x30, "3,6284,7"}}, {{u"ResultCode", Int(0)}}},
        {u"PRINTWIDEString", {{u"StringForPrinting", Text(u"Жирная строка 11")}},
         {{0x36, Cp1251(u"Жирная строка 11")}}, {}},
        {u"PRINTStringWITHFONT", {{u"StringForPrinting", Text(u"Font line 12")}}, {{0x36, "Font line 12"}}, {}},
        {u"CloseFCheck", {}, {{0x38, ""}}, {{u"ResultCode", Int(0)}}},
        {u"REPEATDOCUMENT", {}, {{0x6D, "1"}}, {{u"ResultCode", Int(0)}}},
        {u"LoadLineData", {{u"LineNumber", Int(4)}, {u"LineData", Text(u"80FF")}}, {{0x73, "4,80FF"}}, {}},
        {u"LoadLineDataEX", {{u"LineNumber", Int(5)}, {u"LineData", Text(u"0F0F")}}, {{0x73, "5,0F0F"}}, {}},
        {u"WideLoadLineData", {{u"LineNumber", Int(6)}, {u"LineData", Text(u"A5A5A5")}}, {{0x73, "6,A5A5A5"}}, {}},
        {u"SetLongSerialNumber", {{u"SerialNumber", Text(kProgrammedSerial)}}, {{0x5B, "ZK20260417"}},
         {{u"ResultCode", Int(0)}}},
        {u"GetRNNAndRNM", {{u"RNN", Text(u"rnn before")}, {u"RNM", Text(u"rnm before")}}, {{0x63, ""}},
         {{u"RNN", Text(kEmulatorRnn)}, {u"RNM", Text(kEmulatorRnm)}}},
        {u"GetLongSerialNumberAndLongRNM",
         {{u"RNN", Text(u"stale rnn")}, {u"RNM", Text(u"stale rnm")}, {u"SerialNumber", Text(u"stale serial")}},
         {{0x63, ""}, {0x5A, ""}},
         {{u"RNN", Text(kEmulatorRnn)}, {u"RNM", Text(kEmulatorRnm)}, {u"SerialNumber", Text(kProgrammedSerial)}}},
        {u"DispalyLower", {{u"StringForPrinting", Text(u"Нижняя 21")}}, {{0x23, Cp1251(u"Нижняя 21")}}, {}},
        {u"DispalyFree", {{u"StringForPrinting", Text(u"Free text 22")}}, {{0x64, "Free text 22"}}, {}},
        {u"PrintReportEJ", {{u"StringForPrinting", Text(u"1-3")}}, {{0x77, "P,<1-3"}}, {}},
    };
    // clang-format on
    for (const MethodCase& c : cases) {
        // Each method name in the table is ASCII, so narrowing unit by unit gives a readable trace
        // label.
        SCOPED_TRACE(std::string(c.method, c.method + std::char_traits<char16_t>::length(c.method)));
        // The rows run in order on one connection and share the printer's state: ServerDisconnect
        // must come before the GetLastError that expects 103, and ServerConnect after it brings
        // the link back.
        for (const Property& input : c.inputs) ASSERT_EQ(host->SetProp(input.first, input.second), S_OK);
        // Counting requests after the inputs are set and just before the call limits each row's
        // comparison to its own frames.
        const std::size_t before = emulator.Requests().size();
        // Only -1 fails this check; rows whose outcome matters also list ResultCode among their
        // outputs.
        EXPECT_NE(host->Call(c.method), -1);
        EXPECT_EQ(FramesSince(before), c.frames);
        for (const Property& output : c.outputs) ExpectProperty(output);
    }
}

}  // namespace
