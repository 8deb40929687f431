// The 79 methods the host sees: the names it is given, the names a lookup
// compares (a few differ, method 40's Russian one by a letter, as scripts
// written against the component have always called it) and parameter counts.
#include "method_table.h"

namespace {

// clang-format off
const MethodRow kRows[kMethodCount] = {
    {{u"CutCheck", u"ОтрезатьЧек"}, {}, 0},  // 0
    {{u"OpenSCheck", u"ОткрытьСЧек"}, {}, 0},  // 1
    {{u"CloseSCheck", u"ЗакрытьСЧек"}, {}, 0},  // 2
    {{u"PrintBarCode", u"ПечатьШтрихКода"}, {}, 0},  // 3
    {{u"GetECRStatus", u"ПолучитьСостояниеККМ"}, {}, 0},  // 4
    {{u"Connect", u"УстановитьСвязь"}, {}, 0},  // 5
    {{u"ServerConnect", u"СерверПодключиться"}, {}, 0},  // 6
    {{u"Disconnect", u"РазорватьСвязь"}, {}, 0},  // 7
    {{u"ServerDisconnect", u"СерверОтключиться"}, {}, 0},  // 8
    {{u"SetExchangeParam", u"УстановитьПараметрыОбмена"}, {}, 0},  // 9
    {{u"AddLD", u"ДобавитьЛУ"}, {}, 0},  // 10
    {{u"GetActiveLD", u"ПолучитьАктивноеЛУ"}, {}, 0},  // 11
    {{u"DeleteLD", u"УдалитьЛУ"}, {}, 0},  // 12
    {{u"LoadLD", u"ЗагрузитьЛУ"}, {}, 0},  // 13
    {{u"EnumLD", u"ПеречислитьЛУ"}, {}, 0},  // 14
    {{u"SetActiveLD", u"УстановитьАктивноеЛУ"}, {}, 0},  // 15
    {{u"SetParamLD", u"УстановитьПараметрыЛУ"}, {}, 0},  // 16
    {{u"GetCountLD", u"ПолучитьКоличествоЛУ"}, {}, 0},  // 17
    {{u"Beep", u"Гудок"}, {}, 0},  // 18
    {{u"ShowProperties", u"НастройкаСвойств"}, {}, 0},  // 19
    {{u"WakeUpFR", u"ВоскреситьФР"}, {}, 0},  // 20
    {{u"Buy", u"Покупка"}, {}, 0},  // 21
    {{u"ReturnBuy", u"ВозвратПокупки"}, {}, 0},  // 22
    {{u"BuyEX", u"ПокупкаТочно"}, {}, 0},  // 23
    {{u"ReturnBuyEX", u"ВозвратПокупкиТочно"}, {}, 0},  // 24
    {{u"Sale", u"Продажа"}, {}, 0},  // 25
    {{u"SaleEx", u"ПродажаТочно"}, {}, 0},  // 26
    {{u"ReturnSale", u"ВозвратПродажи"}, {u"RETURNSALE", u"ВОЗВРАТПРОДАЖИ"}, 0},  // 27
    {{u"ReturnSaleEx", u"ВозвратПродажиТочно"}, {u"ReturnSaleEx", u"ВОЗВРАТПРОДАЖИТОЧНО"}, 0},  // 28
    {{u"Storno", u"Сторно"}, {}, 0},  // 29
    {{u"StornoEX", u"СторноТочно"}, {}, 0},  // 30
    {{u"CancelCheck", u"АннулироватьЧек"}, {}, 0},  // 31
    {{u"CASHINCOME", u"ВНЕСЕНИЕ"}, {u"Cashincome", u"Внесение"}, 0},  // 32
    {{u"CASHOUTCOME", u"ВЫПЛАТА"}, {u"CashOutCome", u"Выплата"}, 0},  // 33
    {{u"GetSums", u"СуммаНакоплений"}, {}, 0},  // 34
    {{u"CheckSubTotal", u"ПодытогЧека"}, {}, 0},  // 35
    {{u"CloseCheck", u"ЗакрытьЧек"}, {}, 2},  // 36
    {{u"GetExchangeParam", u"ПолучитьПараметрыОбмена"}, {}, 0},  // 37
    {{u"GetParamLD", u"ПолучитьПараметрыЛУ"}, {}, 0},  // 38
    {{u"LoadLineData", u"ЗагрузкаГрафики"}, {}, 0},  // 39
    {{u"LoadLineDataEX", u"РасширеннаяЗагрузкаГрафики"}, {u"LoadLineDataEX", u"РасширенаяЗагрузкаГрафики"}, 0},  // 40
    {{u"WideLoadLineData", u"ЗагрузкаГрафикиОднойКомандой"}, {}, 0},  // 41
    {{u"OpenCheck", u"ОткрытьЧек"}, {}, 0},  // 42
    {{u"OpenRCheck", u"ОткрытьЧекВозврата"}, {}, 0},  // 43
    {{u"REPEATDOCUMENT", u"ПОВТОРДОКУМЕНТА"}, {u"RepeatDocument", u"ПовторДокумента"}, 0},  // 44
    {{u"DampRequest", u"ЗапросДампа"}, {}, 0},  // 45
    {{u"Test", u"ТестовыйПрогон"}, {u"TEST", u"ТестовыйПрогон"}, 0},  // 46
    {{u"OPENDRAWER", u"ОткрытьДенежныйЯщик"}, {u"OpenDrawer", u"ОткрытьДенежныйЯщик"}, 0},  // 47
    {{u"PrintDepartmentReport", u"СнятьОтчётПоОтделам"}, {}, 0},  // 48
    {{u"PrintDocumentTitle", u"ПечатьЗаголовкаДокумента"}, {}, 0},  // 49
    {{u"PRINTOPERATIONREG", u"ПечатьОПЕРАЦИОННЫХРЕГИСТРОВ"}, {u"PrintOperationReg", u"ПечатьОперационныхРегистров"}, 0},  // 50
    {{u"PrintReportWithCleaning", u"СнятьОтчётСГашением"}, {}, 0},  // 51
    {{u"PrintReportWithoutCleaning", u"СнятьОтчётБезГашения"}, {}, 0},  // 52
    {{u"PRINTString", u"ПечатьСТРОКИ"}, {u"PrintString", u"ПечатьСтроки"}, 0},  // 53
    {{u"sPRINTString", u"сПечатьСтроки"}, {u"sPrintString", u"сПечатьСтроки"}, 0},  // 54
    {{u"PRINTWIDEString", u"ПечатьЖИРНОЙСТРОКИ"}, {u"PrintWideString", u"ПечатьЖирнойСтроки"}, 0},  // 55
    {{u"PRINTStringWITHFONT", u"ПечатьСТРОКИДАННЫМШРИФТОМ"}, {u"PrintStringWithFont", u"ПечатьСтрокиДаннымШрифтом"}, 0},  // 56
    {{u"GetLongSerialNumberAndLongRNM", u"ПолучитьДлинныеЗаводскойНомерИРНМ"}, {}, 0},  // 57
    {{u"SetLongSerialNumber", u"УстановитьДлинныйЗаводскойНомер"}, {}, 0},  // 58
    {{u"FiscalReportForDateSrange", u"ФискальныйОтчётПоДиапазонуДат"}, {}, 0},  // 59
    {{u"FiscalReportForSessionRange", u"ФискальныйОтчётПоДиапазонуСмен"}, {}, 0},  // 60
    {{u"PrintTaxReport", u"СнятьОтчётПоНалогам"}, {}, 0},  // 61
    {{u"FeedDocument", u"ПродвинутьДокумент"}, {}, 0},  // 62
    {{u"SaveRealProps", u"СохранитьРеальныеСвойства"}, {}, 0},  // 63
    {{u"GetRNNAndRNM", u"ПолучитьРННиРНМ"}, {}, 0},  // 64
    {{u"DisplayClear", u"ДисплейОчистить"}, {}, 0},  // 65
    {{u"DispalyUpper", u"ДисплейВерхняяСтрока"}, {}, 0},  // 66
    {{u"DispalyLower", u"ДисплейНижняяСтрока"}, {}, 0},  // 67
    {{u"DispalyFree", u"ДисплейПоследовательнаяСтрока"}, {}, 0},  // 68
    {{u"GetTaxRates", u"ПолучитьНалоговыеСтавки"}, {}, 0},  // 69
    {{u"Total", u"Итог"}, {}, 2},  // 70
    {{u"CloseFCheck", u"ЗакрытьФЧек"}, {}, 0},  // 71
    {{u"GetSumPayments", u"ПолучитьСуммуПлатежей"}, {}, 0},  // 72
    {{u"GetFiscalTransactionsStatus", u"ПолучитьСтатусФискальнойТранзакции"}, {}, 0},  // 73
    {{u"SetDateTime", u"УстановитьДатуВремя"}, {}, 0},  // 74
    {{u"SetStringHead", u"УстановитьСтроковыйЗаголовок"}, {}, 0},  // 75
    {{u"SetStringTail", u"УстановитьСтроковыйХвост"}, {}, 0},  // 76
    {{u"GetLastError", u"ПоследняяОшибка"}, {}, 0},  // 77
    {{u"PrintReportEJ", u"ПечатьОтчетовЭЖ"}, {}, 0},  // 78
};
// clang-format on

}  // namespace

// Returns the table itself as a fixed-size view, so a caller indexes it directly with a Method
// value; row i is the one marked i in the trailing comments.
std::span<const MethodRow, kMethodCount> MethodRows() { return kRows; }

// On the first call only, builds one vector of 79 name pairs in table order. For each row it takes
// the compare pair when that pair's English name is set, else the given pair. For example, row 0
// yields CutCheck/ОтрезатьЧек, row 27 yields RETURNSALE/ВОЗВРАТПРОДАЖИ, and row 40 yields the pair
// whose Russian name has one letter fewer than the given one.
const std::vector<NamePair>& MethodCompareNames()
{
    // This is a function-local static initialised by an immediately invoked lambda. The language
    // runs the lambda once, even when first callers arrive concurrently, and the returned
    // reference stays valid for the rest of the program.
    static const std::vector<NamePair> names = [] {
        std::vector<NamePair> all;
        // Rows written with an empty {} compare pair have a null English pointer and fall back to
        // their given names. The choice is made per pair, not per name: row 28 takes both compare
        // names even though its English one equals the given English name. Pushing in row order
        // keeps each index equal to that row's Method value.
        for (const MethodRow& row : kRows) all.push_back(row.compare.english ? row.compare : row.names);
        return all;
    }();
    // The same vector is returned on every call; it is never rebuilt, so a caller may keep the
    // reference.
    return names;
}
