/*
 * Tests how TK530KZ::GetErrorCode picks one result code from the last command, status flags, port
 * state, transport error and fiscalisation answer. It also tests how GetErrorText maps codes to
 * text. Each case builds a fresh device, sets its fields directly and reads the code. The table
 * order shows rule priority: command 0x3C gives 0 whatever else is set, then flag 0 gives 4, and a
 * closed port returns the transport error even with flag 16 set. Then the flags follow in their
 * listed order, and only with no deciding flag does the transport error come back.
 */
#include "locale_text.h"
#include "tk530kz.h"

#include "expected_texts.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// The derivation rules that need no further command; the port is marked open without a
// device behind it, so nothing is sent.
struct Case {
    const char* name;
    uint8_t lastCommand;
    std::initializer_list<int> flags;
    bool portOpen;
    int32_t transportError;
    int32_t expected;
};

// Each row sets the flag that decides its code plus flags of later rules, so the expected code
// proves which rule comes first: {2, 4, 1} gives 192, not 500 or 501.
const Case kCases[] = {
    {"cancel receipt ignores everything", 0x3C, {0, 16, 13}, false, 5, 0},
    {"syntax error beats a closed port", 0x4A, {0, 16}, false, 0, 4},
    {"closed port", 0x4A, {16}, false, 103, 103},
    {"clock not set", 0x4A, {2, 4, 1}, true, 0, 192},
    {"printing device faulty", 0x4A, {4, 1}, true, 0, 500},
    {"invalid command", 0x4A, {1, 12}, true, 0, 501},
    {"ram damaged", 0x4A, {12, 11}, true, 0, 502},
    {"battery low", 0x4A, {11, 10}, true, 0, 503},
    {"ram cleared", 0x4A, {10, 9}, true, 0, 504},
    {"open receipt while one is open", 0x30, {9, 19}, true, 0, 509},
    {"not allowed in this mode", 0x35, {9, 32}, true, 0, 505},
    {"fiscal memory write error", 0x4A, {32, 36}, true, 0, 506},
    {"fiscal memory full", 0x4A, {36, 16}, true, 0, 507},
    {"paper out", 0x4A, {16, 13}, true, 0, 508},
    {"cover open", 0x4A, {13}, true, 0, 510},
    {"no flag: transport outcome", 0x4A, {3, 17, 43}, true, 5, 5},
    {"all clear", 0x4A, {}, true, 0, 0},
};

TEST(GetErrorCode, FirstMatchingRuleWins)
{
    for (const auto& c : kCases) {
        TK530KZ device;
        device.lastCommand = c.lastCommand;
        // Flags are set by number straight into the status bits, with no status reply parsed.
        for (int flag : c.flags) (*device.statusBits)[flag] = 1;
        device.port->open = c.portOpen;
        device.transportError = c.transportError;
        EXPECT_EQ(device.GetErrorCode(), c.expected) << c.name;
        device.port->open = false;
    }
}

TEST(GetErrorCode, FiscalisationAnswerDigitsGiveTheirCodes)
{
    struct AnswerCase {
        const char* answer;
        int32_t expected;
        const char* answerAfter;
    };
    // A single digit 1 to 9 gives 511 plus the digit (3 gives 514) and the answer is kept; 0, two
    // digits or text give 103 and empty the answer.
    const AnswerCase cases[] = {
        {"1", 512, "1"}, {"3", 514, "3"}, {"9", 520, "9"}, {"0", 103, ""}, {"10", 103, ""}, {"this", 103, ""},
    };
    for (const auto& c : cases) {
        TK530KZ device;
        device.lastCommand = 0x48;
        device.fiscalizationAnswer = c.answer;
        EXPECT_EQ(device.GetErrorCode(), c.expected) << c.answer;
        EXPECT_EQ(device.fiscalizationAnswer, c.answerAfter) << c.answer;
    }
}

TEST(GetErrorText, EveryCodeGivesItsTextInCp1251)
{
    // Each known code must give its text, and every other code, including neighbours of known
    // ones, gives the unknown-code text.
    for (const auto& [code, text] : ExpectedResultTexts())
        EXPECT_EQ(TK530KZ::GetErrorText(code), ExpectedCp1251(text)) << code;
    for (int32_t code : {-1, 1, 3, 8, 77, 79, 102, 104, 191, 193, 499, 521, 12345})
        EXPECT_EQ(TK530KZ::GetErrorText(code), ExpectedCp1251(kExpectedUnknownCodeText)) << code;
    // These byte strings pin the texts for 103 and 504 without relying on ExpectedCp1251.
    EXPECT_EQ(TK530KZ::GetErrorText(103), std::string("\xCD\xE5\xF2 \xF1\xE2\xFF\xE7\xE8 \xF1 \xD4\xCF!"));
    EXPECT_EQ(TK530KZ::GetErrorText(504), std::string("\xCE\xC7\xD3 \xEE\xE1\xED\xF3\xEB\xE5\xED\xEE!"));
}

TEST(GetErrorCode, NewObjectWithClosedPortGivesNoLink)
{
    TK530KZ device;
    std::string reply;
    // A new device's port is closed, so GetStatusFP fails with transport error 103 before sending,
    // leaving the sequence at its starting 0x20.
    EXPECT_FALSE(device.GetStatusFP());
    EXPECT_EQ(device.transportError, 103);
    EXPECT_EQ(device.GetErrorCode(), 103);
    EXPECT_EQ(device.sequence, 0x20) << "a closed port sends nothing and keeps the sequence";
}

}  // namespace
