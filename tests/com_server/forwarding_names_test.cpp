// Every method of Ivexo_1c that runs the 1C method of its name finds one: the
// lookup ignores letter case, so SPrintString finds sPrintString and
// FiscalReportForDatesRange finds FiscalReportForDateSrange.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cvexo_1c.h"

namespace {

TEST(ForwardingNames, EachFindsA1CMethod)
{
#define IVEXO_FORWARD(name) u## #name,
    const std::vector<std::u16string> names = {
#include "ivexo_1c_forwarding.inc"
    };
#undef IVEXO_FORWARD
    EXPECT_EQ(names.size(), 54u);
    for (const std::u16string& name : names) {
        EXPECT_GE(Cvexo_1c::FindMethodIndex(name), 0) << std::string(name.begin(), name.end());
    }
    EXPECT_EQ(Cvexo_1c::FindMethodIndex(u"SPrintString"), 54);
    EXPECT_EQ(Cvexo_1c::FindMethodIndex(u"PrintString"), 53);
    EXPECT_EQ(Cvexo_1c::FindMethodIndex(u"CashIncome"), 32);
    EXPECT_EQ(Cvexo_1c::FindMethodIndex(u"CashOutcome"), 33);
}

}  // namespace
