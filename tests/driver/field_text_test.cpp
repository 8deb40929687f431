/*
 * Checks FieldText: tab, line feed, carriage return and bytes 0 to 5 become blanks in either
 * syntax, high bytes pass unchanged, and a comma becomes a blank only under
 * FieldSyntax::CommaSeparated.
 */
#include "field_text.h"

#include <gtest/gtest.h>

namespace {

TEST(FieldText, ReplacesBytesThatWouldChangeTheFrameOrFields)
{
    struct Case {
        std::string text;
        FieldSyntax syntax;
        std::string expected;
    };
    // A length is given where the text holds a zero byte, which a C string would end at.
    const Case cases[] = {
        {"\xCC\xEE\xEB\xEE\xEA\xEE 1.5%", FieldSyntax::Plain, "\xCC\xEE\xEB\xEE\xEA\xEE 1.5%"},
        {"a\tb\nc\rd", FieldSyntax::Plain, "a b c d"},
        {std::string("x\x01\x02\x03\x04\x05y", 7), FieldSyntax::Plain, "x     y"},
        {std::string("\0z", 2), FieldSyntax::Plain, " z"},
        {"1,5", FieldSyntax::Plain, "1,5"},
        {"1,5", FieldSyntax::CommaSeparated, "1 5"},
        {"", FieldSyntax::CommaSeparated, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FieldText(c.text, c.syntax), c.expected);
}

}  // namespace
