// The generated declaration and description of Ivexo_1c against the
// interface as documented: names, order, DISPIDs, types and help strings.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ivexo_1c_expected.h"
#include "ivexo_1c_functions.h"
#include "ivexo_1c_slots.h"

namespace {

// One expected row of the generated table. A property gives a Get row and, only when it is
// writable, a Put row with the same name and DISPID, so a name together with its kind picks out
// one row.
struct Row {
    std::string name;
    int dispid;
    Ivexo1cKind kind;
};

// Builds the expected order: every method first, then each property's get followed directly by its
// put. The slot test compares the generated list against this order index by index.
std::vector<Row> ExpectedRows()
{
    std::vector<Row> rows;
    for (const auto& m : kExpectedMethods) rows.push_back({m.name, m.dispid, Ivexo1cKind::Method});
    for (const auto& p : kExpectedProperties) {
        rows.push_back({p.name, p.dispid, Ivexo1cKind::Get});
        if (p.writable) rows.push_back({p.name, p.dispid, Ivexo1cKind::Put});
    }
    return rows;
}

// Linear scan of the generated list for a name and kind. It returns the first match, or nullptr
// when no row matches.
const Ivexo1cFunction* Find(const std::string& name, Ivexo1cKind kind)
{
    for (const auto& f : Ivexo1cFunctions()) {
        if (f.name == name && f.kind == kind) return &f;
    }
    return nullptr;
}

TEST(Ivexo1cDescription, HoldsTheDocumentedFunctionsInSlotOrder)
{
    const auto functions = Ivexo1cFunctions();
    const auto expected = ExpectedRows();
    // Both sizes are asserted before the loop, so a short list fails here rather than being read
    // past its end.
    ASSERT_EQ(functions.size(), 179u);
    ASSERT_EQ(expected.size(), 179u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        // Slots 0 to 6 belong to IUnknown and IDispatch, so entry i sits at slot 7 + i; for
        // example, entry 63 is at slot 70.
        EXPECT_EQ(functions[i].slot, static_cast<int>(7 + i));
        EXPECT_EQ(functions[i].name, expected[i].name);
        EXPECT_EQ(functions[i].dispid, expected[i].dispid);
        EXPECT_EQ(functions[i].kind, expected[i].kind);
    }
    // Spot checks that do not depend on ExpectedRows: SetStringTail is at slot 70, the entry after
    // it at 71, and the last entry, 178, at 185.
    EXPECT_STREQ(functions[63].name, "SetStringTail");
    EXPECT_EQ(functions[63].slot, 70);
    EXPECT_EQ(functions[64].slot, 71);
    EXPECT_EQ(functions[178].slot, 185);
}

TEST(Ivexo1cDescription, CxxDeclarationHasTheSameSlots)
{
    // The slots the compiler actually gave the C++ declaration, read back through member-function
    // pointers. This compares the declared interface with the generated description.
    const auto slots = Ivexo1cVtableSlots();
    const auto functions = Ivexo1cFunctions();
    ASSERT_EQ(slots.size(), functions.size());
    for (std::size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(slots[i], functions[i].slot) << functions[i].name;
    // Anchors the arithmetic: Invoke, the last IDispatch function, is slot 6, so the first
    // Ivexo_1c function is slot 7.
    EXPECT_EQ(VtableSlot(&IDispatch::Invoke), 6);
}

TEST(Ivexo1cDescription, PropertyTypesAsDocumented)
{
    // Property names grouped by the VARTYPE that both their get and their put must carry.
    const std::vector<std::pair<VARTYPE, std::set<std::string>>> groups = {
        {VT_BSTR,
         {"BarCode",
          "Date",
          "FirstSessionDate",
          "LastSessionDate",
          "LDComputerName",
          "LDName",
          "LineData",
          "Password",
          "PayMode",
          "RNM",
          "RNN",
          "StringForPrinting",
          "Time",
          "StringHead",
          "StringTail",
          "ECRFlags",
          "LDFrType",
          "ResultCodeDescription",
          "SerialNumber",
          "Statuses"}},
        {VT_I4,
         {"BaudRate",
          "ComNumber",
          "Department",
          "DeleteDocNumber",
          "FirstSessionNumber",
          "LastSessionNumber",
          "LDBaudrate",
          "LDComNumber",
          "LDIndex",
          "LDNumber",
          "LDTimeout",
          "LineNumber",
          "OperatorNumber",
          "StringQuantity",
          "Timeout",
          "StringNumber",
          "DocumentNumber",
          "LDCount",
          "ResultCode",
          "SessionSec",
          "Opened",
          "Items"}},
        {VT_R8, {"Discount", "Price",   "Quantity", "Summ1",  "Summ2",  "Summ3", "Summ4", "Tax1",
                 "Tax2",     "Tax3",    "Tax4",     "Summ5",  "Summ6",  "Summ7", "Summ8", "Tax5",
                 "CashIn",   "CashOut", "CashSum",  "Change", "Amount", "Tender"}},
        {VT_UI1, {"Absolute", "ReportType"}},
    };
    // The groups hold 20 + 22 + 22 + 2 = 66 names. A std::set collapses a name repeated within a
    // group, which would lower this count.
    std::size_t seen = 0;
    for (const auto& [type, names] : groups) {
        for (const auto& name : names) {
            SCOPED_TRACE(name);
            const Ivexo1cFunction* get = Find(name, Ivexo1cKind::Get);
            ASSERT_NE(get, nullptr);
            ASSERT_EQ(get->paramCount, 1);
            EXPECT_EQ(get->params[0].type, type);
            // A getter has exactly one parameter: an out pointer marked retval.
            EXPECT_TRUE(get->params[0].pointer && get->params[0].out && get->params[0].retval);
            // A Put is checked only where one exists. Its single parameter is passed by value, in
            // only.
            if (const Ivexo1cFunction* put = Find(name, Ivexo1cKind::Put)) {
                ASSERT_EQ(put->paramCount, 1);
                EXPECT_EQ(put->params[0].type, type);
                EXPECT_TRUE(!put->params[0].pointer && put->params[0].in && !put->params[0].out);
            }
            ++seen;
        }
    }
    EXPECT_EQ(seen, 66u);
}

TEST(Ivexo1cDescription, MethodParametersAsDocumented)
{
    const Ivexo1cFunction* frType = Find("FrType", Ivexo1cKind::Method);
    // FrType's first parameter is an in-only LONG pointer, and its second is an out-only BSTR
    // pointer.
    ASSERT_EQ(frType->paramCount, 2);
    EXPECT_STREQ(frType->params[0].name, "plNum");
    EXPECT_TRUE(frType->params[0].type == VT_I4 && frType->params[0].pointer && frType->params[0].in &&
                !frType->params[0].out);
    EXPECT_STREQ(frType->params[1].name, "bstrName");
    EXPECT_TRUE(frType->params[1].type == VT_BSTR && frType->params[1].pointer && !frType->params[1].in &&
                frType->params[1].out);

    const Ivexo1cFunction* search = Find("FindNextDevice", Ivexo1cKind::Method);
    ASSERT_EQ(search->paramCount, 2);
    // Both FindNextDevice parameters are in/out pointers, so a call both reads and writes them.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(search->params[i].type == VT_I4 && search->params[i].pointer && search->params[i].in &&
                    search->params[i].out);
    }
    EXPECT_STREQ(search->params[0].name, "nCom");
    EXPECT_STREQ(search->params[1].name, "nSpeed");

    // CloseCheck and Total share the same two by-value parameters. The names are compared exactly
    // as they are generated.
    for (const char* packing : {"CloseCheck", "Total"}) {
        const Ivexo1cFunction* f = Find(packing, Ivexo1cKind::Method);
        ASSERT_EQ(f->paramCount, 2);
        EXPECT_STREQ(f->params[0].name, "StringForPrintiing");
        EXPECT_EQ(f->params[0].type, VT_BSTR);
        EXPECT_STREQ(f->params[1].name, "Summ");
        EXPECT_EQ(f->params[1].type, VT_R8);
        EXPECT_FALSE(f->params[0].pointer || f->params[1].pointer);
    }
    int withParameters = 0;
    for (const auto& f : Ivexo1cFunctions()) {
        if (f.kind == Ivexo1cKind::Method && f.paramCount > 0) ++withParameters;
    }
    // Together with the three checks above, this leaves no other method with parameters.
    EXPECT_EQ(withParameters, 4);
}

TEST(Ivexo1cDescription, HelpStrings)
{
    // Help texts are not uniform: some are English, some Russian, and one is a full sentence. The
    // Get and Put of a property share the same text.
    const std::vector<std::pair<const Ivexo1cFunction*, std::string>> cases = {
        {Find("Init", Ivexo1cKind::Method), "method Init"},
        {Find("SetParamLD", Ivexo1cKind::Method), "method SetParamLD"},
        {Find("GetSums", Ivexo1cKind::Method), "метод GetSums"},
        {Find("SetStringTail", Ivexo1cKind::Method), "метод SetStringTail"},
        {Find("Absolute", Ivexo1cKind::Get), "свойство Absolute"},
        {Find("Absolute", Ivexo1cKind::Put), "свойство Absolute"},
        {Find("StringNumber", Ivexo1cKind::Put), "свойство StringNumber"},
        {Find("SessionSec", Ivexo1cKind::Get), "Количество секунд с начала открытия смены."},
    };
    for (const auto& [function, help] : cases) {
        // ASSERT stops the loop at the first name that Find did not resolve.
        ASSERT_NE(function, nullptr);
        EXPECT_EQ(function->help, help);
    }
}

}  // namespace
