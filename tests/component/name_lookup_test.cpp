#include <gtest/gtest.h>

#include "cvexo_1c.h"
#include "method_table.h"
#include "name_index.h"
#include "property_table.h"

namespace {

TEST(MethodLookup, NamesInAnyCaseAndTheComparedSpellings)
{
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
                EXPECT_EQ(index.Find(name), FindNameLinear(*names, name));
            }
        }
    }
}

TEST(Tables, SizesAndEnds)
{
    EXPECT_EQ(PropertyRows().size(), 347u);
    EXPECT_EQ(MethodRows().size(), 79u);
    EXPECT_EQ(std::u16string(PropertyRows()[0].names.russian), u"ШтрихКод");
    EXPECT_EQ(std::u16string(MethodRows()[78].names.english), u"PrintReportEJ");
    EXPECT_EQ(std::u16string(MethodRows()[40].names.russian), u"РасширеннаяЗагрузкаГрафики");
}

}  // namespace
