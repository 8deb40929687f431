/*
 * Tests name lookup over the component's method and property tables. FindMethodIndex and
 * FindPropertyIndex return a row index for an English or Russian name in any letter case, or -1.
 * Method names are matched against a separate list of compared spellings, which can differ from
 * the spelling the table displays. A NameIndex built over either name list must answer exactly as
 * the linear scan does for every name. Table sizes and chosen rows are pinned down as well.
 */
#include <gtest/gtest.h>

#include "cvexo_1c.h"
#include "method_table.h"
#include "name_index.h"
#include "property_table.h"

namespace {

TEST(MethodLookup, NamesInAnyCaseAndTheComparedSpellings)
{
    // Matching is whole-name: an empty name and a trailing space find nothing, and Cyrillic
    // letters are folded for case.
    const struct {
        std::u16string name;
        LONG index;
    } cases[] = {
        {u"cutcheck", 0},
        {u"CUTCHECK", 0},
        {u"ОТРЕЗАТЬЧЕК", 0},
        {u"отрезатьчек", 0},
        {u"РасширенаяЗагрузкаГрафики", 40},
        {u"РасширеннаяЗагрузкаГрафики", -1},
        {u"LoadLineDataEx", 40},
        {u"returnsale", 27},
        {u"ВозвратПродажиТочно", 28},
        {u"Внесение", 32},
        {u"выплата", 33},
        {u"ПечатьОтчетовЭЖ", 78},
        {u"PrintReportEJ", 78},
        {u"ЗакрытьЧек", 36},
        {u"Итог", 70},
        {u"", -1},
        {u"CutCheck ", -1},
        {u"NoSuchMethod", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(Cvexo_1c::FindMethodIndex(c.name), c.index);
}

TEST(PropertyLookup, NamesInAnyCaseAndTheFirstOfTwoEqualNames)
{
    const struct {
        std::u16string name;
        LONG index;
    } cases[] = {
        {u"resultcode", 172},
        {u"КОДОШИБКИ", 172},
        {u"barcode", 0},
        {u"StringNumber", 346},
        {u"НомерСтроки", 346},
        {u"ТипОчета", 171},
        {u"ТипОтчета", -1},
        {u"НомерДокументаАнуляции", 47},
        {u"СмещениеСтавкиНалогаАПД", 237},
        {u"Tax2RateOffSet", 252},
        {u"СмещениеОборотаНалогаБПД", 244},
        {u"Tax2TurnoverOffSet", 259},
        // The property Amount and the method Total share the Russian name.
        {u"Итог", 342},
        {u"nothing", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(Cvexo_1c::FindPropertyIndex(c.name), c.index);
}

// The index must answer exactly as the scan of the tables in order does.
TEST(NameIndex, AgreesWithTheScanForEveryNameOfBothTables)
{
    for (const auto* names : {&PropertyNames(), &MethodCompareNames()}) {
        const NameIndex index(*names);
        for (const NamePair& pair : *names) {
            for (const char16_t* name : {pair.english, pair.russian}) {
                // FindNameLinear is the reference. Trying every name of every row also covers
                // names shared by two rows, where both lookups must return the same index.
                EXPECT_EQ(index.Find(name), FindNameLinear(*names, name));
            }
        }
    }
}

TEST(Tables, SizesAndEnds)
{
    // Rows are indexed 0 to 346 and 0 to 78, so the ends checked here are the last rows.
    EXPECT_EQ(PropertyRows().size(), 347u);
    EXPECT_EQ(MethodRows().size(), 79u);
    EXPECT_EQ(std::u16string(PropertyRows()[0].names.russian), u"ШтрихКод");
    EXPECT_EQ(std::u16string(MethodRows()[78].names.english), u"PrintReportEJ");
    EXPECT_EQ(std::u16string(MethodRows()[40].names.russian), u"РасширеннаяЗагрузкаГрафики");
}

TEST(Tables, RowsOfEachKind)
{
    const struct {
        std::size_t index;
        std::u16string english, russian;
        VARTYPE type;
        // bound records whether the row has a bind function.
        bool writable, bound;
    } rows[] = {
        {1, u"BatteryVoltage", u"НапряжениеНаБатарейке", VT_R8, false, false},
        {3, u"Change", u"Сдача", VT_R8, false, true},
        {25, u"CutType", u"ТипОтрезки", VT_BOOL, true, false},
        {26, u"DataBlock", u"БлокДанных", VT_BSTR, false, false},
        {54, u"ECRFlags", u"ФлагиККМ", VT_BSTR, false, true},
        {171, u"ReportType", u"ТипОчета", VT_BOOL, true, true},
        {172, u"ResultCode", u"КодОшибки", VT_I4, false, true},
        {204, u"Summ1SymbolNumber", u"КоличествоСимволовСуммы-НаличныхПД", VT_I4, true, false},
        {252, u"Tax2RateOffSet", u"СмещениеСтавкиНалогаАПД", VT_I4, true, false},
        {331, u"PortLocked", u"ПортЗаблокирован", VT_BOOL, false, false},
        {340, u"OpenCheck", u"ЧекОткрыт", VT_BOOL, false, true},
        {346, u"StringNumber", u"НомерСтроки", VT_I4, true, true},
    };
    for (const auto& row : rows) {
        const PropertyRow& actual = PropertyRows()[row.index];
        EXPECT_EQ(actual.names.english, row.english) << row.index;
        EXPECT_EQ(actual.names.russian, row.russian) << row.index;
        EXPECT_EQ(actual.type, row.type) << row.index;
        EXPECT_EQ(actual.writable, row.writable) << row.index;
        EXPECT_EQ(actual.bind != nullptr, row.bound) << row.index;
    }
    std::size_t bound = 0;
    for (const PropertyRow& row : PropertyRows()) bound += row.bind != nullptr;
    // 67 of the 347 rows are bound.
    EXPECT_EQ(bound, 67u);
}

}  // namespace
