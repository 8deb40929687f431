// The 347 properties and 79 methods as the host sees them, written out row by
// row: names, type, access, parameter counts and the names a lookup compares.
// Rows bound to a member keep what is written; rows bound to nothing read as
// zero or empty whatever is written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cvexo_1c.h"
#include "initialised_component.h"
#include "ole/ole_text.h"
#include "ole/oleauto.h"

namespace {

// Member: a value written reads back. Getter: the value comes from an
// operation (some ask the printer), not read here. None: bound to nothing.
enum class Bound { Member, Getter, None };

// One expected row of the property table. Its position in kProperties is the index passed to
// GetPropName, IsPropWritable, SetPropVal and GetPropVal. Inserting or removing a row therefore
// shifts every later expectation, and the trailing index comments must be kept in step.
struct PropertyExpectation {
    // Name GetPropName returns for alias 0. It is compared character for character, letter case
    // included.
    const char16_t* english;
    // Name GetPropName returns for alias 1. It is compared exactly, so it must match the
    // component's table letter for letter, including any unusual spelling.
    const char16_t* russian;
    // Decides which Sample value is written and which variant field is read back. VT_BOOL rows
    // travel as VT_I4 both ways, and VT_BSTR rows carry a BSTR that must be freed.
    VARTYPE type;
    // Checked only against IsPropWritable. The write-and-read test still calls SetPropVal on every
    // non-Getter row and expects S_OK, even for rows marked false here such as Change or
    // OpenCheck.
    bool writable;
    // Chooses what the read-back test expects: the written value, zero or empty, or no check at
    // all for Getter rows.
    Bound bound;
};

// clang-format off
const PropertyExpectation kProperties[] = {
    {u"BarCode", u"ШтрихКод", VT_BSTR, true, Bound::Member},  // 0
    {u"BatteryVoltage", u"НапряжениеНаБатарейке", VT_R8, false, Bound::None},  // 1
    {u"BaudRate", u"СкоростьОбмена", VT_I4, true, Bound::Member},  // 2
    {u"Change", u"Сдача", VT_R8, false, Bound::Member},  // 3
    {u"ChangeFont", u"ШрифтСдачаПД", VT_I4, true, Bound::None},  // 4
    {u"ChangeOffSet", u"СмещениеСдачаПД", VT_I4, true, Bound::None},  // 5
    {u"ChangeStringNumber", u"НомерСтрокиСдачиПД", VT_I4, true, Bound::None},  // 6
    {u"ChangeSumFont", u"ШрифтСуммыСдачиПД", VT_I4, true, Bound::None},  // 7
    {u"ChangeSumOffSet", u"СмещениеСуммыСдачиПД", VT_I4, true, Bound::None},  // 8
    {u"ChangeSymbolNumber", u"КоличествоСимволовСуммыСдачиПД", VT_I4, true, Bound::None},  // 9
    {u"CheckType", u"ТипЧека", VT_I4, true, Bound::None},  // 10
    {u"ClicheFont", u"ШрифтКлишеПД", VT_I4, true, Bound::None},  // 11
    {u"ClicheOffSet", u"СмещениеКлишеПД", VT_I4, true, Bound::None},  // 12
    {u"ClicheStringNumber", u"НомерСтрокиКлишеПД", VT_I4, true, Bound::None},  // 13
    {u"ComNumber", u"НомерCOMпорта", VT_I4, true, Bound::Member},  // 14
    {u"ContentsOfCashRegister", u"СодержимоеДенежногоРегистра", VT_R8, false, Bound::None},  // 15
    {u"ContentsOfOperationRegister", u"СодержимоеОперационногоРегистра", VT_I4, false, Bound::None},  // 16
    {u"CopyOffSet1", u"СмещениеДубля1ПД", VT_I4, false, Bound::None},  // 17
    {u"CopyOffSet2", u"СмещениеДубля2", VT_I4, true, Bound::None},  // 18
    {u"CopyOffSet3", u"СмещениеДубля3", VT_I4, true, Bound::None},  // 19
    {u"CopyOffSet4", u"СмещениеДубля4", VT_I4, true, Bound::None},  // 20
    {u"CopyOffSet5", u"СмещениеДубля5", VT_I4, true, Bound::None},  // 21
    {u"CopyType", u"ТипДубля", VT_I4, true, Bound::None},  // 22
    {u"CurrentDozeInMilliliters", u"ТекущаяДозаВМиллилитрах", VT_I4, true, Bound::None},  // 23
    {u"CurrentDozeInMoney", u"ТекущаяДозаВДенежныхЕдиницах", VT_R8, true, Bound::None},  // 24
    {u"CutType", u"ТипОтрезки", VT_BOOL, true, Bound::None},  // 25
    {u"DataBlock", u"БлокДанных", VT_BSTR, false, Bound::None},  // 26
    {u"DataBlockNumber", u"НомерБлокаДанных", VT_I4, false, Bound::None},  // 27
    {u"Date", u"Дата", VT_BSTR, true, Bound::Member},  // 28
    {u"Department", u"Отдел", VT_I4, true, Bound::Member},  // 29
    {u"DepartmentFont", u"ШрифтОтделаПД", VT_I4, true, Bound::None},  // 30
    {u"DepartmentOffSet", u"СмещениеПоляОтделаПД", VT_I4, true, Bound::None},  // 31
    {u"DepartmentStringNumber", u"НомерСтрокиОтделаПД", VT_I4, true, Bound::None},  // 32
    {u"DepartmentSymbolNumber", u"ЧислоСимволовВПолеОтделаПД", VT_I4, true, Bound::None},  // 33
    {u"Description", u"ОписаниеТипаККМ", VT_BSTR, false, Bound::None},  // 34
    {u"DeviceCode", u"КодУстройства", VT_I4, true, Bound::None},  // 35
    {u"DeviceCodeDescription", u"ОписаниеУстройства", VT_BSTR, false, Bound::None},  // 36
    {u"DiscountOnCheck", u"СкидкаНаЧек", VT_R8, true, Bound::None},  // 37
    {u"DiscountOnCheckFont", u"ШрифтСкидкаНаЧекПД", VT_I4, true, Bound::None},  // 38
    {u"DiscountOnCheckOffSet", u"СмещениеСкидкаНаЧекПД", VT_I4, true, Bound::None},  // 39
    {u"DiscountOnCheckStringNumber", u"НомерСтрокиСкидкиНаЧекПД", VT_I4, true, Bound::None},  // 40
    {u"DiscountOnCheckSumFont", u"ШрифтСуммыСкидкиНаЧекПД", VT_I4, true, Bound::None},  // 41
    {u"DiscountOnCheckSumOffSet", u"СмещениеСуммыСкидкиНаЧекПД", VT_I4, true, Bound::None},  // 42
    {u"DiscountOnCheckSumSymbolNumber", u"КоличСимвСуммыСкидкиНаЧекПД", VT_I4, true, Bound::None},  // 43
    {u"DiscountOnCheckSymbolNumber", u"КоличСимвСкидкаНаЧекПД", VT_I4, true, Bound::None},  // 44
    {u"DocumentName", u"НаименованиеДокумента", VT_BSTR, true, Bound::None},  // 45
    {u"DocumentNumber", u"НомерДокумента", VT_I4, true, Bound::Getter},  // 46
    {u"DeleteDocNumber", u"НомерДокументаАнуляции", VT_I4, true, Bound::Member},  // 47
    {u"DozeInMilliliters", u"ДозаВМиллилитрах", VT_I4, true, Bound::None},  // 48
    {u"DozeInMoney", u"ДозаВДенежныхЕдиницах", VT_R8, true, Bound::None},  // 49
    {u"DrawerNumber", u"НомерДенежногоЯщика", VT_I4, true, Bound::None},  // 50
    {u"ECRAdvancedMode", u"ПодрежимККМ", VT_I4, false, Bound::None},  // 51
    {u"ECRAdvancedModeDescription", u"ОписаниеПодрежимаККМ", VT_BSTR, false, Bound::None},  // 52
    {u"ECRBuild", u"СборкаККМ", VT_I4, false, Bound::None},  // 53
    {u"ECRFlags", u"ФлагиККМ", VT_BSTR, false, Bound::Getter},  // 54
    {u"ECRInput", u"ВводВККМ", VT_BSTR, false, Bound::None},  // 55
    {u"ECRMode", u"РежимККМ", VT_I4, false, Bound::None},  // 56
    {u"ECRMode8Status", u"Статус8Режима", VT_I4, false, Bound::None},  // 57
    {u"ECRModeDescription", u"ОписаниеРежимаККМ", VT_BSTR, false, Bound::None},  // 58
    {u"ECRModeStatus", u"СтатусРежима", VT_I4, false, Bound::None},  // 59
    {u"ECROutput", u"ВыводИзККМ", VT_BSTR, false, Bound::None},  // 60
    {u"ECRSoftDate", u"ДатаПОККМ", VT_BSTR, false, Bound::None},  // 61
    {u"ECRSoftVersion", u"ВерсияПОККМ", VT_BSTR, false, Bound::None},  // 62
    {u"EjectDirection", u"НаправлениеВыбросаПД", VT_I4, true, Bound::None},  // 63
    {u"EKLZData", u"ДанныеОтчётаЭКЛЗ", VT_BSTR, false, Bound::None},  // 64
    {u"EKLZFlags", u"ФлагиЭКЛЗ", VT_I4, false, Bound::None},  // 65
    {u"EKLZFont", u"ШрифтЭКЛЗПД", VT_I4, true, Bound::None},  // 66
    {u"EKLZIsPresent", u"ЭКЛЗЕсть", VT_BOOL, false, Bound::None},  // 67
    {u"EKLZNumber", u"НомерЭКЛЗ", VT_BSTR, false, Bound::None},  // 68
    {u"EKLZResultCode", u"КодОшибкиЭКЛЗ", VT_I4, false, Bound::None},  // 69
    {u"EKLZStringNumber", u"НомерСтрокиЭКЛЗПД", VT_I4, true, Bound::None},  // 70
    {u"EKLZVersion", u"ВерсияЭКЛЗ", VT_BSTR, false, Bound::None},  // 71
    {u"EmergencyStopCode", u"КодАврийнойОстановки", VT_I4, false, Bound::None},  // 72
    {u"EmergencyStopCodeDescription", u"ОписаниеКодаАварийонйОстановки", VT_BSTR, true, Bound::None},  // 73
    {u"FieldName", u"НазваниеПоля", VT_BSTR, false, Bound::None},  // 74
    {u"FieldNumber", u"НомерПоля", VT_I4, true, Bound::None},  // 75
    {u"FieldSize", u"РазмерПоля", VT_I4, false, Bound::None},  // 76
    {u"FieldType", u"ТипПоля", VT_BOOL, false, Bound::None},  // 77
    {u"FirstLineNumber", u"НомерПервойЛинии", VT_I4, true, Bound::None},  // 78
    {u"FirstSessionDate", u"ДатаПервойСмены", VT_BSTR, true, Bound::Member},  // 79
    {u"FirstSessionNumber", u"НомерПервойСмены", VT_I4, true, Bound::Member},  // 80
    {u"FM1IsPresent", u"ФП1Есть", VT_BOOL, false, Bound::None},  // 81
    {u"FM2IsPresent", u"ФП2Есть", VT_BOOL, false, Bound::None},  // 82
    {u"FMBuild", u"СборкаФП", VT_I4, false, Bound::None},  // 83
    {u"FMFlags", u"ФлагиФП", VT_I4, false, Bound::None},  // 84
    {u"FMOffSet", u"СмещениеФискЛоготипаПД", VT_I4, true, Bound::None},  // 85
    {u"FMOverflow", u"ПереполнениеФП", VT_BOOL, false, Bound::None},  // 86
    {u"FMResultCode", u"КодОшибкиФП", VT_BOOL, false, Bound::None},  // 87
    {u"FMSoftDate", u"ДатаПОФП", VT_BSTR, true, Bound::None},  // 88
    {u"FMSoftVersion", u"ВерсияПОФП", VT_BSTR, false, Bound::None},  // 89
    {u"FMStringNumber", u"НомерСтрокиФискЛоготипаПД", VT_I4, true, Bound::None},  // 90
    {u"FontType", u"ТипШрифта", VT_I4, true, Bound::None},  // 91
    {u"FreeRecordInFM", u"СвободныхЗаписейВФП", VT_I4, false, Bound::None},  // 92
    {u"FreeRegistration", u"ОсталосьПеререгистраций", VT_I4, false, Bound::None},  // 93
    {u"HeaderFont", u"ШрифтЗаголовкаПД", VT_I4, true, Bound::None},  // 94
    {u"HeaderOffSet", u"СмещениеЗаголовкаПД", VT_I4, true, Bound::None},  // 95
    {u"HeaderStringNumber", u"НомерСтрокиЗаголовкаПД", VT_I4, true, Bound::None},  // 96
    {u"InfoType", u"ТипИнфоПД", VT_I4, true, Bound::None},  // 97
    {u"INN", u"ИНН", VT_I4, true, Bound::None},  // 98
    {u"IsBatteryLow", u"НизкоеНапряжениеНаБатарее", VT_BOOL, false, Bound::None},  // 99
    {u"IsCheckClosed", u"ЧекЗакрыт", VT_BOOL, false, Bound::None},  // 100
    {u"IsCheckMadeOut", u"ЧекОформлен", VT_BOOL, false, Bound::None},  // 101
    {u"IsClearUnfiscalInfo", u"УдалитьНефискИнфоПД", VT_BOOL, true, Bound::None},  // 102
    {u"IsDrawerOpen", u"ДенежныйЯщикОткрыт", VT_BOOL, false, Bound::None},  // 103
    {u"IsEKLZOverflow", u"ПереполнениеЭКЛЗ", VT_BOOL, false, Bound::None},  // 104
    {u"IsFM24HoursOver", u"24ЧасаВФПКончились", VT_BOOL, false, Bound::None},  // 105
    {u"IsFMSessionOpen", u"СменаВФПОткрыта", VT_BOOL, false, Bound::None},  // 106
    {u"IsLastFMRecordCorrupted", u"ПоследняяЗаписьВФПИспорчена", VT_BOOL, false, Bound::None},  // 107
    {u"IsMotorOn", u"Мотор", VT_BOOL, false, Bound::None},  // 108
    {u"IsPistolOn", u"Пистолет", VT_BOOL, false, Bound::None},  // 109
    {u"IsPrinterLeftSensorFailure", u"ОтказЛевогоДатчикаПечМех", VT_BOOL, false, Bound::None},  // 110
    {u"IsPrinterRightSensorFailure", u"ОтказПравогоДатчикаПечМех", VT_BOOL, false, Bound::None},  // 111
    {u"IsRoughValveOn", u"ГрубыйКлапан", VT_BOOL, false, Bound::None},  // 112
    {u"IsSlowingValveOn", u"ЗамедляющийКлапан", VT_BOOL, false, Bound::None},  // 113
    {u"JournalRibbonIsPresent", u"РулонОперационногоЖурналаЕсть", VT_BOOL, false, Bound::None},  // 114
    {u"JournalRibbonLever", u"РычагТермоголовкиОперЖурнала", VT_BOOL, false, Bound::None},  // 115
    {u"JournalRibbonOpticalSensor", u"ОптичДатчикОперационногоЖурнала", VT_BOOL, false, Bound::None},  // 116
    {u"KPKFont", u"ШрифтКПКПД", VT_I4, true, Bound::None},  // 117
    {u"KPKNumber", u"НомерКПК", VT_I4, true, Bound::None},  // 118
    {u"KPKOffSet", u"СмещениеКПКПД", VT_I4, true, Bound::None},  // 119
    {u"LastKPKDate", u"ДатаПоследнегоКПК", VT_BSTR, false, Bound::None},  // 120
    {u"LastKPKDocumentResult", u"ИтогДокументаПоследнегоКПК", VT_R8, false, Bound::None},  // 121
    {u"LastKPKNumber", u"НомерПоследнегоКПК", VT_I4, false, Bound::None},  // 122
    {u"LastKPKTime", u"ВремяПоследнегоКПК", VT_BSTR, false, Bound::None},  // 123
    {u"LastLineNumber", u"НомерПоследнейЛинии", VT_I4, false, Bound::None},  // 124
    {u"LastSessionDate", u"ДатаПоследнейСмены", VT_BSTR, true, Bound::Member},  // 125
    {u"LastSessionNumber", u"НомерПоследнейСмены", VT_I4, true, Bound::Member},  // 126
    {u"LDBaudrate", u"СкоростьОбменаЛУ", VT_I4, true, Bound::Member},  // 127
    {u"LDComNumber", u"COMпортЛУ", VT_I4, true, Bound::Member},  // 128
    {u"LDCount", u"КоличествоЛУ", VT_I4, false, Bound::Getter},  // 129
    {u"LDIndex", u"ИндексЛУ", VT_I4, true, Bound::Member},  // 130
    {u"LDName", u"ИмяЛУ", VT_BSTR, true, Bound::Member},  // 131
    {u"LDNumber", u"НомерЛУ", VT_I4, true, Bound::Member},  // 132
    {u"LidPositionSensor", u"ДатчикКрышкиКорпуса", VT_BOOL, false, Bound::None},  // 133
    {u"LineData", u"ГрафическаяИнформация", VT_BSTR, true, Bound::Member},  // 134
    {u"LineNumber", u"НомерЛинии", VT_I4, true, Bound::Member},  // 135
    {u"LogicalNumber", u"НомерВЗале", VT_I4, false, Bound::None},  // 136
    {u"MAXValueOfField", u"МаксимальноеЗначениеПоля", VT_I4, false, Bound::None},  // 137
    {u"MINValueOfField", u"МинимальноеЗначениеПоля", VT_I4, false, Bound::None},  // 138
    {u"MultiplicationFont", u"ШрифтЗнакаУмноженияПД", VT_I4, true, Bound::None},  // 139
    {u"NameCashReg", u"НазваниеДенежногоРегистра", VT_BSTR, false, Bound::None},  // 140
    {u"NameOperationReg", u"НазваниеОперационногоРегистра", VT_BSTR, false, Bound::None},  // 141
    {u"NewPasswordTI", u"НовыйПарольНИ", VT_I4, true, Bound::None},  // 142
    {u"NumberOfCopies", u"КоличествоДублей", VT_I4, true, Bound::None},  // 143
    {u"OpenDocumentNumber", u"СквознойНомерДокумента", VT_I4, false, Bound::None},  // 144
    {u"OperationNameFont", u"ШрифтНазванияОперацииПД", VT_I4, true, Bound::None},  // 145
    {u"OperationNameOffSet", u"СмещениеНазванияОперацииПД", VT_I4, true, Bound::None},  // 146
    {u"OperationNameStringNumber", u"НомерСтрокиНазванияОперацииПД", VT_I4, true, Bound::None},  // 147
    {u"OperatorNumber", u"НомерОператора", VT_I4, true, Bound::Member},  // 148
    {u"Password", u"Пароль", VT_BSTR, true, Bound::Member},  // 149
    {u"PointPosition", u"ПоложениеТочки", VT_BOOL, true, Bound::None},  // 150
    {u"PortNumber", u"НомерПорта", VT_I4, false, Bound::None},  // 151
    {u"PowerSourceVoltage", u"НапряжениеИсточникаПитания", VT_R8, false, Bound::None},  // 152
    {u"Price", u"Цена", VT_R8, true, Bound::Member},  // 153
    {u"PriceFont", u"ШрифтЦеныПД", VT_I4, true, Bound::None},  // 154
    {u"PriceSymbolNumber", u"ЧислоСимволовВПолеЦеныПД", VT_I4, true, Bound::None},  // 155
    {u"PrintingAlignment", u"ОриентацияПечати", VT_I4, true, Bound::None},  // 156
    {u"Quantity", u"Количество", VT_R8, true, Bound::Member},  // 157
    {u"QuantityFont", u"ШрифтКоличестваПД", VT_I4, true, Bound::None},  // 158
    {u"QuantityFormat", u"ФорматЦелогоКоличестваПД", VT_I4, true, Bound::None},  // 159
    {u"QuantityOffSet", u"СмещениеПоляКоличестваПД", VT_I4, true, Bound::None},  // 160
    {u"QuantityOfOperations", u"КоличествоОпераций", VT_I4, false, Bound::None},  // 161
    {u"QuantityPointPosition", u"ПоложениеТочкиВКоличестве", VT_BOOL, false, Bound::None},  // 162
    {u"QuantityStringNumber", u"НомерСтрокиКоличестваНаЦенуПД", VT_I4, true, Bound::None},  // 163
    {u"QuantitySymbolNumber", u"ЧислоСимволовВПолеКоличестваПД", VT_I4, true, Bound::None},  // 164
    {u"ReceiptRibbonIsPresent", u"РулонЧековойЛентыЕсть", VT_BOOL, false, Bound::None},  // 165
    {u"ReceiptRibbonLever", u"РычагТермоголовкиЧекЛенты", VT_BOOL, false, Bound::None},  // 166
    {u"ReceiptRibbonOpticalSensor", u"ОптичДатчикЧековойЛенты", VT_BOOL, false, Bound::None},  // 167
    {u"RegisterNumber", u"НомерРегистра", VT_I4, true, Bound::None},  // 168
    {u"OperationBlockFirstString", u"ПерваяСтрокаБлокаОперацииПД", VT_I4, true, Bound::None},  // 169
    {u"RegistrationNumber", u"КоличествоПеререгистраций", VT_I4, true, Bound::None},  // 170
    {u"ReportType", u"ТипОчета", VT_BOOL, true, Bound::Member},  // 171
    {u"ResultCode", u"КодОшибки", VT_I4, false, Bound::Getter},  // 172
    {u"ResultCodeDescription", u"ОписаниеКодаОшибки", VT_BSTR, false, Bound::Getter},  // 173
    {u"RKNumber", u"НомерРК", VT_I4, true, Bound::None},  // 174
    {u"RNM", u"РНМ", VT_BSTR, true, Bound::Member},  // 175
    {u"RowNumber", u"НомерРяда", VT_I4, true, Bound::None},  // 176
    {u"RunningPeriod", u"ПериодПрогона", VT_I4, true, Bound::None},  // 177
    {u"SerialNumber", u"ЗаводскойНомер", VT_BSTR, true, Bound::Member},  // 178
    {u"SessionNumber", u"НомерСмены", VT_I4, true, Bound::None},  // 179
    {u"SlipDocumentIsMoving", u"ПодкладнойДокументПроходит", VT_BOOL, false, Bound::None},  // 180
    {u"SlipDocumentIsPresent", u"ПодкладнойДокументЕсть", VT_BOOL, false, Bound::None},  // 181
    {u"SlipDocumentLength", u"ДлинаПодкладногоДокумента", VT_I4, true, Bound::None},  // 182
    {u"SlipDocumentWidth", u"ШиринаПодкладногоДокумента", VT_I4, true, Bound::None},  // 183
    {u"SlipEqualStringIntervals", u"РавныеМежстрочныеИнтервалыПД", VT_I4, true, Bound::None},  // 184
    {u"SlipStringIntervals", u"МежстрочныеИнтервалыПД", VT_I4, true, Bound::None},  // 185
    {u"SlowingInMilliliters", u"ЗамедлениеВМиллилитрах", VT_I4, true, Bound::None},  // 186
    {u"StatusRK", u"СтатусРК", VT_I4, false, Bound::None},  // 187
    {u"StatusRKDescription", u"ОписаниеСтатусаРК", VT_BSTR, false, Bound::None},  // 188
    {u"StringForPrinting", u"СтрокаДляПечати", VT_BSTR, true, Bound::Member},  // 189
    {u"StringQuantity", u"КоличествоСтрок", VT_I4, true, Bound::Member},  // 190
    {u"StringQuantityInOperation", u"КоличествоСтрокВОперации", VT_I4, true, Bound::None},  // 191
    {u"SubTotalFont", u"ШрифтВсегоПД", VT_I4, true, Bound::None},  // 192
    {u"SubTotalOffSet", u"СмещениеВсегоПД", VT_I4, true, Bound::None},  // 193
    {u"SubTotalStringNumber", u"НомерСтрокиВсегоПД", VT_I4, true, Bound::None},  // 194
    {u"SubTotalSumFont", u"ШрифтСуммыВсегоПД", VT_I4, true, Bound::None},  // 195
    {u"SubTotalSumOffSet", u"СмещениеСуммыВсегоПД", VT_I4, true, Bound::None},  // 196
    {u"SubTotalSymbolNumber", u"КоличСимвСуммыВсегоПД", VT_I4, true, Bound::None},  // 197
    {u"Summ1", u"Сумма1", VT_R8, true, Bound::Member},  // 198
    {u"Summ1Font", u"ШрифтСуммыНаличнымиПД", VT_I4, true, Bound::None},  // 199
    {u"Summ1NameFont", u"ШрифтНаличнымиПД", VT_I4, true, Bound::None},  // 200
    {u"Summ1NameOffSet", u"СмещениеНаличнымиПД", VT_I4, true, Bound::None},  // 201
    {u"Summ1OffSet", u"СмещениеСуммыНаличнымиПД", VT_I4, true, Bound::None},  // 202
    {u"Summ1StringNumber", u"НомерСтрокиНаличныеПД", VT_I4, true, Bound::None},  // 203
    {u"Summ1SymbolNumber", u"КоличествоСимволовСуммы-НаличныхПД", VT_I4, true, Bound::None},  // 204
    {u"Summ2", u"Сумма2", VT_R8, true, Bound::Member},  // 205
    {u"Summ2Font", u"ШрифтСуммыТипаОплаты2ПД", VT_I4, true, Bound::None},  // 206
    {u"Summ2NameFont", u"ШрифтНазванияТипаОплаты2ПД", VT_I4, true, Bound::None},  // 207
    {u"Summ2NameOffSet", u"СмещениеНазванияТипаОплаты2ПД", VT_I4, true, Bound::None},  // 208
    {u"Summ2OffSet", u"СмещениеСуммыТипаОплаты2ПД", VT_I4, true, Bound::None},  // 209
    {u"Summ2StringNumber", u"НомерСтрокиТипаОплаты2ПД", VT_I4, true, Bound::None},  // 210
    {u"Summ2SymbolNumber", u"КоличСимвСуммыТипаОплаты2ПД", VT_I4, true, Bound::None},  // 211
    {u"Summ3", u"Сумма3", VT_R8, true, Bound::Member},  // 212
    {u"Summ3Font", u"ШрифтСуммыТипаОплаты3ПД", VT_I4, true, Bound::None},  // 213
    {u"Summ3NameFont", u"ШрифтНазванияТипаОплаты3ПД", VT_I4, true, Bound::None},  // 214
    {u"Summ3NameOffSet", u"СмещениеНазванияТипаОплаты3ПД", VT_I4, true, Bound::None},  // 215
    {u"Summ3OffSet", u"СмещениеСуммыТипаОплаты3ПД", VT_I4, true, Bound::None},  // 216
    {u"Summ3StringNumber", u"НомерСтрокиТипаОплаты3ПД", VT_I4, true, Bound::None},  // 217
    {u"Summ3SymbolNumber", u"КоличСимвСуммыТипаОплаты3ПД", VT_I4, true, Bound::None},  // 218
    {u"Summ4", u"Сумма4", VT_R8, true, Bound::Member},  // 219
    {u"Summ4Font", u"ШрифтСуммыТипаОплаты4ПД", VT_I4, true, Bound::None},  // 220
    {u"Summ4NameFont", u"ШрифтНазванияТипаОплаты4ПД", VT_I4, true, Bound::None},  // 221
    {u"Summ4NameOffSet", u"СмещениеНазванияТипаОплаты4ПД", VT_I4, true, Bound::None},  // 222
    {u"Summ4OffSet", u"СмещениеСуммыТипаОплаты4ПД", VT_I4, true, Bound::None},  // 223
    {u"Summ4StringNumber", u"НомерСтрокиТипаОплаты4ПД", VT_I4, true, Bound::None},  // 224
    {u"Summ4SymbolNumber", u"КоличСимвСуммыТипаОплаты4ПД", VT_I4, true, Bound::None},  // 225
    {u"SummFont", u"ШрифтСуммыПД", VT_I4, true, Bound::None},  // 226
    {u"SummOffSet", u"СмещениеПоляСуммыПД", VT_I4, true, Bound::None},  // 227
    {u"SummStringNumber", u"НомерСтрокиСуммыПД", VT_I4, true, Bound::None},  // 228
    {u"SummSymbolNumber", u"ЧислоСимволовВПолеСуммыПД", VT_I4, true, Bound::None},  // 229
    {u"TableName", u"НазваниеТаблицы", VT_BSTR, false, Bound::None},  // 230
    {u"TableNumber", u"НомерТаблицы", VT_I4, true, Bound::None},  // 231
    {u"Tax1", u"Налог1", VT_R8, true, Bound::Member},  // 232
    {u"Tax1NameFont", u"ШрифтНазванияНалогаАПД", VT_I4, true, Bound::None},  // 233
    {u"Tax1NameOffSet", u"СмещениеНазванияНалогаАПД", VT_I4, true, Bound::None},  // 234
    {u"Tax1NameSymbolNumber", u"КоличСимвНазванияНалогаАПД", VT_I4, true, Bound::None},  // 235
    {u"Tax1RateFont", u"ШрифтСтавкиНалогаАПД", VT_I4, true, Bound::None},  // 236
    {u"Tax1RateOffSet", u"СмещениеСтавкиНалогаАПД", VT_I4, true, Bound::None},  // 237
    {u"Tax1RateSymbolNumber", u"КоличСимвСтавкиНалогаАПД", VT_I4, true, Bound::None},  // 238
    {u"Tax1SumFont", u"ШрифтСуммыНалогаАПД", VT_I4, true, Bound::None},  // 239
    {u"Tax1SumOffSet", u"СмещениеСуммыНалогаАПД", VT_I4, true, Bound::None},  // 240
    {u"Tax1SumStringNumber", u"НомерСтрокиСуммыНалогаАПД", VT_BSTR, true, Bound::None},  // 241
    {u"Tax1SumSymbolNumber", u"КоличСимвСуммыНалогаАПД", VT_I4, true, Bound::None},  // 242
    {u"Tax1TurnoverFont", u"ШрифтОборотаНалогаАПД", VT_I4, true, Bound::None},  // 243
    {u"Tax1TurnoverOffSet", u"СмещениеОборотаНалогаБПД", VT_I4, true, Bound::None},  // 244
    {u"Tax1TurnoverStringNumber", u"НомерСтрокиОборотаНалогаАПД", VT_I4, true, Bound::None},  // 245
    {u"Tax1TurnoverSymbolNumber", u"КоличСимвОборотаНалогаАПД", VT_I4, true, Bound::None},  // 246
    {u"Tax2", u"Налог2", VT_R8, true, Bound::Member},  // 247
    {u"Tax2NameFont", u"ШрифтНазванияНалогаБПД", VT_I4, true, Bound::None},  // 248
    {u"Tax2NameOffSet", u"СмещениеНазванияНалогаБПД", VT_I4, true, Bound::None},  // 249
    {u"Tax2NameSymbolNumber", u"КоличСимвНазванияНалогаБПД", VT_I4, true, Bound::None},  // 250
    {u"Tax2RateFont", u"ШрифтСтавкиНалогаБПД", VT_I4, true, Bound::None},  // 251
    {u"Tax2RateOffSet", u"СмещениеСтавкиНалогаАПД", VT_I4, true, Bound::None},  // 252
    {u"Tax2RateSymbolNumber", u"КоличСимвСтавкиНалогаБПД", VT_I4, true, Bound::None},  // 253
    {u"Tax2SumFont", u"ШрифтСуммыНалогаБПД", VT_I4, true, Bound::None},  // 254
    {u"Tax2SumOffSet", u"СмещениеСуммыНалогаБПД", VT_I4, true, Bound::None},  // 255
    {u"Tax2SumStringNumber", u"НомерСтрокиСуммыНалогаБПД", VT_I4, true, Bound::None},  // 256
    {u"Tax2SumSymbolNumber", u"КоличСимвСуммыНалогаБПД", VT_I4, true, Bound::None},  // 257
    {u"Tax2TurnoverFont", u"ШрифтОборотаНалогаБПД", VT_I4, true, Bound::None},  // 258
    {u"Tax2TurnoverOffSet", u"СмещениеОборотаНалогаБПД", VT_I4, true, Bound::None},  // 259
    {u"Tax2TurnoverStringNumber", u"НомерСтрокиОборотаНалогаБПД", VT_I4, true, Bound::None},  // 260
    {u"Tax2TurnoverSymbolNumber", u"КоличСимвОборотаНалогаБПД", VT_I4, true, Bound::None},  // 261
    {u"Tax3", u"Налог3", VT_R8, true, Bound::Member},  // 262
    {u"Tax3NameFont", u"ШрифтНазванияНалогаВПД", VT_I4, true, Bound::None},  // 263
    {u"Tax3NameOffSet", u"СмещениеНазванияНалогаВПД", VT_I4, true, Bound::None},  // 264
    {u"Tax3NameSymbolNumber", u"КоличСимвНазванияНалогаВПД", VT_I4, true, Bound::None},  // 265
    {u"Tax3RateFont", u"ШрифтСтавкиНалогаВПД", VT_I4, true, Bound::None},  // 266
    {u"Tax3RateOffSet", u"СмещениеСтавкиНалогаВПД", VT_I4, true, Bound::None},  // 267
    {u"Tax3RateSymbolNumber", u"КоличСимвСтавкиНалогаВПД", VT_I4, true, Bound::None},  // 268
    {u"Tax3SumFont", u"ШрифтСуммыНалогаВПД", VT_I4, true, Bound::None},  // 269
    {u"Tax3SumOffSet", u"СмещениеСуммыНалогаВПД", VT_I4, true, Bound::None},  // 270
    {u"Tax3SumStringNumber", u"НомерСтрокиСуммыНалогаВПД", VT_I4, true, Bound::None},  // 271
    {u"Tax3SumSymbolNumber", u"КоличСимвСуммыНалогаВПД", VT_I4, true, Bound::None},  // 272
    {u"Tax3TurnoverFont", u"ШрифтОборотаНалогаВПД", VT_I4, true, Bound::None},  // 273
    {u"Tax3TurnoverOffSet", u"СмещениеОборотаНалогаВПД", VT_I4, true, Bound::None},  // 274
    {u"Tax3TurnoverStringNumber", u"НомерСтрокиОборотаНалогаВПД", VT_I4, true, Bound::None},  // 275
    {u"Tax3TurnoverSymbolNumber", u"КоличСимвОборотаНалогаВПД", VT_I4, true, Bound::None},  // 276
    {u"Tax4", u"Налог4", VT_R8, true, Bound::Member},  // 277
    {u"Tax4NameFont", u"ШрифтНазванияНалогаГПД", VT_I4, true, Bound::None},  // 278
    {u"Tax4NameOffSet", u"СмещениеНазванияНалогаГПД", VT_I4, true, Bound::None},  // 279
    {u"Tax4NameSymbolNumber", u"КоличСимвНазванияНалогаГПД", VT_I4, true, Bound::None},  // 280
    {u"Tax4RateFont", u"ШрифтСтавкиНалогаГПД", VT_I4, true, Bound::None},  // 281
    {u"Tax4RateOffSet", u"СмещениеСтавкиНалогаГПД", VT_I4, true, Bound::None},  // 282
    {u"Tax4RateSymbolNumber", u"КоличСимвСтавкиНалогаГПД", VT_I4, true, Bound::None},  // 283
    {u"Tax4SumFont", u"ШрифтСуммыНалогаГПД", VT_I4, true, Bound::None},  // 284
    {u"Tax4SumOffSet", u"СмещениеСуммыНалогаГПД", VT_I4, true, Bound::None},  // 285
    {u"Tax4SumStringNumber", u"НомерСтрокиСуммыНалогаГПД", VT_I4, true, Bound::None},  // 286
    {u"Tax4SumSymbolNumber", u"КоличСимвСуммыНалогаГПД", VT_I4, true, Bound::None},  // 287
    {u"Tax4TurnoverFont", u"ШрифтОборотаНалогаГПД", VT_I4, true, Bound::None},  // 288
    {u"Tax4TurnoverOffSet", u"СмещениеОборотаНалогаГПД", VT_I4, true, Bound::None},  // 289
    {u"Tax4TurnoverStringNumber", u"НомерСтрокиОборотаНалогаГПД", VT_I4, true, Bound::None},  // 290
    {u"Tax4TurnoverSymbolNumber", u"КоличСимвОборотаНалогаГПД", VT_I4, true, Bound::None},  // 291
    {u"TestNumber", u"НомерТеста", VT_I4, false, Bound::None},  // 292
    {u"TextFont", u"ШрифтТекстаПД", VT_I4, true, Bound::None},  // 293
    {u"TextOffSet", u"СмещениеТекстПоляПД", VT_I4, true, Bound::None},  // 294
    {u"TextStringNumber", u"НомерТекстовойСтрокиПД", VT_I4, true, Bound::None},  // 295
    {u"TextSymbolNumber", u"КоличествоСимволовВТекстСтрокеПД", VT_I4, true, Bound::None},  // 296
    {u"Time", u"Время", VT_BSTR, true, Bound::Member},  // 297
    {u"Timeout", u"ТаймаутПриемаБайта", VT_I4, true, Bound::None},  // 298
    {u"TimeStr", u"ВремяСтрока", VT_BSTR, true, Bound::None},  // 299
    {u"TotalFont", u"ШрифтИтогаПД", VT_I4, true, Bound::None},  // 300
    {u"TotalOffSet", u"СмещениеИтогаПД", VT_I4, true, Bound::None},  // 301
    {u"TotalStringNumber", u"НомерСтрокиИтогаПД", VT_I4, true, Bound::None},  // 302
    {u"TotalSumFont", u"ШрифтСуммыИтогаПД", VT_I4, true, Bound::None},  // 303
    {u"TotalSumOffSet", u"СмещениеСуммыИтогаПД", VT_I4, true, Bound::None},  // 304
    {u"TotalSymbolNumber", u"КоличествоСимволовСуммыИтогаПД", VT_I4, true, Bound::None},  // 305
    {u"TransferBytes", u"ПосылаемыеБайты", VT_BSTR, true, Bound::None},  // 306
    {u"TRKNumber", u"НомерТРК", VT_I4, true, Bound::None},  // 307
    {u"TypeOfLastEntryFM", u"ТипПоследнейЗаписиФП", VT_BOOL, false, Bound::None},  // 308
    {u"TypeOfSumOfEntriesFM", u"ТипСуммыЗаписейФП", VT_BOOL, true, Bound::None},  // 309
    {u"UCodePage", u"УКодоваяСтраница", VT_I4, false, Bound::None},  // 310
    {u"UDescription", u"УОписаниеУстройства", VT_BSTR, false, Bound::None},  // 311
    {u"UMajorProtocolVersion", u"УВерсияПротокола", VT_I4, false, Bound::None},  // 312
    {u"UMajorType", u"УТипУстройства", VT_I4, false, Bound::None},  // 313
    {u"UMinorProtocolVersion", u"УПодверсияПротокола", VT_I4, false, Bound::None},  // 314
    {u"UMinorType", u"УПодтипУстройства", VT_I4, false, Bound::None},  // 315
    {u"UModel", u"УМодельУстройства", VT_I4, false, Bound::None},  // 316
    {u"UseJournalRibbon", u"ИспользоватьОперационныйЖурнал", VT_BOOL, true, Bound::Member},  // 317
    {u"UseReceiptRibbon", u"ИспользоватьЧековуюЛенту", VT_BOOL, true, Bound::Member},  // 318
    {u"UseSlipDocument", u"ИспользоватьПодкладнойДокумент", VT_BOOL, true, Bound::None},  // 319
    {u"ValueOfFieldInteger", u"ЗначениеПоляЦелое", VT_I4, true, Bound::None},  // 320
    {u"ValueOfFieldString", u"ЗначениеПоляСтрока", VT_BSTR, true, Bound::None},  // 321
    {u"Absolute", u"Абсолютное", VT_BOOL, true, Bound::Member},  // 322
    {u"Discount", u"Скидка", VT_R8, true, Bound::Member},  // 323
    {u"CashIn", u"КэшИн", VT_R8, false, Bound::Getter},  // 324
    {u"CashOut", u"КэшАут", VT_R8, false, Bound::Getter},  // 325
    {u"CashSum", u"КэшСумма", VT_R8, false, Bound::Getter},  // 326
    {u"PayMode", u"ТипОплаты", VT_BSTR, true, Bound::Member},  // 327
    {u"LDComputerName", u"ИмяКомпьютераЛУ", VT_BSTR, true, Bound::Member},  // 328
    {u"LDTimeOut", u"ТаймАутЛУ", VT_I4, true, Bound::Member},  // 329
    {u"LDFrType", u"ТипФРЛУ", VT_BSTR, true, Bound::Member},  // 330
    {u"PortLocked", u"ПортЗаблокирован", VT_BOOL, false, Bound::None},  // 331
    {u"RNN", u"РНН", VT_BSTR, true, Bound::Member},  // 332
    {u"FrType", u"ТипФР", VT_BSTR, true, Bound::Member},  // 333
    {u"SessionSec", u"СекундаСмены", VT_I4, false, Bound::Getter},  // 334
    {u"Summ5", u"Сумма5", VT_R8, true, Bound::Member},  // 335
    {u"Summ6", u"Сумма6", VT_R8, true, Bound::Member},  // 336
    {u"Summ7", u"Сумма7", VT_R8, true, Bound::Member},  // 337
    {u"Summ8", u"Сумма8", VT_R8, true, Bound::Member},  // 338
    {u"Tax5", u"Налог5", VT_R8, true, Bound::Member},  // 339
    {u"OpenCheck", u"ЧекОткрыт", VT_BOOL, false, Bound::Member},  // 340
    {u"Items", u"Значений", VT_I4, true, Bound::Member},  // 341
    {u"Amount", u"Итог", VT_R8, true, Bound::Member},  // 342
    {u"Tender", u"Предложение", VT_R8, true, Bound::Member},  // 343
    {u"StringHead", u"СтрокаЗаголовок", VT_BSTR, true, Bound::Member},  // 344
    {u"StringTail", u"СтрокаКонец", VT_BSTR, true, Bound::Member},  // 345
    {u"StringNumber", u"НомерСтроки", VT_I4, true, Bound::Member},  // 346
};

// One expected row of the method table. As with properties, the array position is the method index
// used by GetMethodName, FindMethod, GetNParams and HasRetVal.
struct MethodExpectation {
    // Name GetMethodName returns for alias 0.
    const char16_t* english;
    // Name GetMethodName returns for alias 1.
    const char16_t* russian;
    // A name FindMethod must map back to this row's index. It need not equal the shown name: row
    // 27 is shown as ReturnSale but looked up as RETURNSALE, and row 46 is looked up as TEST.
    const char16_t* compareEnglish;
    // Same for Russian. Several rows, such as 28, 32 and 44, use a different letter case from the
    // shown name. Row 40's lookup text has one letter н fewer than its shown name, and must still
    // find 40.
    const char16_t* compareRussian;
    // Expected from GetNParams. Only CloseCheck (36) and Total (70) take 2; every other row takes
    // 0.
    LONG params;
};

// Rows in the host's method order: row 0 is what GetMethodName(0, ...) returns, and FindMethod on
// either lookup name must give that same position.
const MethodExpectation kMethods[] = {
    {u"CutCheck", u"ОтрезатьЧек", u"CutCheck", u"ОтрезатьЧек", 0},  // 0
    {u"OpenSCheck", u"ОткрытьСЧек", u"OpenSCheck", u"ОткрытьСЧек", 0},  // 1
    {u"CloseSCheck", u"ЗакрытьСЧек", u"CloseSCheck", u"ЗакрытьСЧек", 0},  // 2
    {u"PrintBarCode", u"ПечатьШтрихКода", u"PrintBarCode", u"ПечатьШтрихКода", 0},  // 3
    {u"GetECRStatus", u"ПолучитьСостояниеККМ", u"GetECRStatus", u"ПолучитьСостояниеККМ", 0},  // 4
    {u"Connect", u"УстановитьСвязь", u"Connect", u"УстановитьСвязь", 0},  // 5
    {u"ServerConnect", u"СерверПодключиться", u"ServerConnect", u"СерверПодключиться", 0},  // 6
    {u"Disconnect", u"РазорватьСвязь", u"Disconnect", u"РазорватьСвязь", 0},  // 7
    {u"ServerDisconnect", u"СерверОтключиться", u"ServerDisconnect", u"СерверОтключиться", 0},  // 8
    {u"SetExchangeParam", u"УстановитьПараметрыОбмена", u"SetExchangeParam", u"УстановитьПараметрыОбмена", 0},  // 9
    {u"AddLD", u"ДобавитьЛУ", u"AddLD", u"ДобавитьЛУ", 0},  // 10
    {u"GetActiveLD", u"ПолучитьАктивноеЛУ", u"GetActiveLD", u"ПолучитьАктивноеЛУ", 0},  // 11
    {u"DeleteLD", u"УдалитьЛУ", u"DeleteLD", u"УдалитьЛУ", 0},  // 12
    {u"LoadLD", u"ЗагрузитьЛУ", u"LoadLD", u"ЗагрузитьЛУ", 0},  // 13
    {u"EnumLD", u"ПеречислитьЛУ", u"EnumLD", u"ПеречислитьЛУ", 0},  // 14
    {u"SetActiveLD", u"УстановитьАктивноеЛУ", u"SetActiveLD", u"УстановитьАктивноеЛУ", 0},  // 15
    {u"SetParamLD", u"УстановитьПараметрыЛУ", u"SetParamLD", u"УстановитьПараметрыЛУ", 0},  // 16
    {u"GetCountLD", u"ПолучитьКоличествоЛУ", u"GetCountLD", u"ПолучитьКоличествоЛУ", 0},  // 17
    {u"Beep", u"Гудок", u"Beep", u"Гудок", 0},  // 18
    {u"ShowProperties", u"НастройкаСвойств", u"ShowProperties", u"НастройкаСвойств", 0},  // 19
    {u"WakeUpFR", u"ВоскреситьФР", u"WakeUpFR", u"ВоскреситьФР", 0},  // 20
    {u"Buy", u"Покупка", u"Buy", u"Покупка", 0},  // 21
    {u"ReturnBuy", u"ВозвратПокупки", u"ReturnBuy", u"ВозвратПокупки", 0},  // 22
    {u"BuyEX", u"ПокупкаТочно", u"BuyEX", u"ПокупкаТочно", 0},  // 23
    {u"ReturnBuyEX", u"ВозвратПокупкиТочно", u"ReturnBuyEX", u"ВозвратПокупкиТочно", 0},  // 24
    {u"Sale", u"Продажа", u"Sale", u"Продажа", 0},  // 25
    {u"SaleEx", u"ПродажаТочно", u"SaleEx", u"ПродажаТочно", 0},  // 26
    {u"ReturnSale", u"ВозвратПродажи", u"RETURNSALE", u"ВОЗВРАТПРОДАЖИ", 0},  // 27
    {u"ReturnSaleEx", u"ВозвратПродажиТочно", u"ReturnSaleEx", u"ВОЗВРАТПРОДАЖИТОЧНО", 0},  // 28
    {u"Storno", u"Сторно", u"Storno", u"Сторно", 0},  // 29
    {u"StornoEX", u"СторноТочно", u"StornoEX", u"СторноТочно", 0},  // 30
    {u"CancelCheck", u"АннулироватьЧек", u"CancelCheck", u"АннулироватьЧек", 0},  // 31
    {u"CASHINCOME", u"ВНЕСЕНИЕ", u"Cashincome", u"Внесение", 0},  // 32
    {u"CASHOUTCOME", u"ВЫПЛАТА", u"CashOutCome", u"Выплата", 0},  // 33
    {u"GetSums", u"СуммаНакоплений", u"GetSums", u"СуммаНакоплений", 0},  // 34
    {u"CheckSubTotal", u"ПодытогЧека", u"CheckSubTotal", u"ПодытогЧека", 0},  // 35
    {u"CloseCheck", u"ЗакрытьЧек", u"CloseCheck", u"ЗакрытьЧек", 2},  // 36
    {u"GetExchangeParam", u"ПолучитьПараметрыОбмена", u"GetExchangeParam", u"ПолучитьПараметрыОбмена", 0},  // 37
    {u"GetParamLD", u"ПолучитьПараметрыЛУ", u"GetParamLD", u"ПолучитьПараметрыЛУ", 0},  // 38
    {u"LoadLineData", u"ЗагрузкаГрафики", u"LoadLineData", u"ЗагрузкаГрафики", 0},  // 39
    {u"LoadLineDataEX", u"РасширеннаяЗагрузкаГрафики", u"LoadLineDataEX", u"РасширенаяЗагрузкаГрафики", 0},  // 40
    {u"WideLoadLineData", u"ЗагрузкаГрафикиОднойКомандой", u"WideLoadLineData", u"ЗагрузкаГрафикиОднойКомандой", 0},  // 41
    {u"OpenCheck", u"ОткрытьЧек", u"OpenCheck", u"ОткрытьЧек", 0},  // 42
    {u"OpenRCheck", u"ОткрытьЧекВозврата", u"OpenRCheck", u"ОткрытьЧекВозврата", 0},  // 43
    {u"REPEATDOCUMENT", u"ПОВТОРДОКУМЕНТА", u"RepeatDocument", u"ПовторДокумента", 0},  // 44
    {u"DampRequest", u"ЗапросДампа", u"DampRequest", u"ЗапросДампа", 0},  // 45
    {u"Test", u"ТестовыйПрогон", u"TEST", u"ТестовыйПрогон", 0},  // 46
    {u"OPENDRAWER", u"ОткрытьДенежныйЯщик", u"OpenDrawer", u"ОткрытьДенежныйЯщик", 0},  // 47
    {u"PrintDepartmentReport", u"СнятьОтчётПоОтделам", u"PrintDepartmentReport", u"СнятьОтчётПоОтделам", 0},  // 48
    {u"PrintDocumentTitle", u"ПечатьЗаголовкаДокумента", u"PrintDocumentTitle", u"ПечатьЗаголовкаДокумента", 0},  // 49
    {u"PRINTOPERATIONREG", u"ПечатьОПЕРАЦИОННЫХРЕГИСТРОВ", u"PrintOperationReg", u"ПечатьОперационныхРегистров", 0},  // 50
    {u"PrintReportWithCleaning", u"СнятьОтчётСГашением", u"PrintReportWithCleaning", u"СнятьОтчётСГашением", 0},  // 51
    {u"PrintReportWithoutCleaning", u"СнятьОтчётБезГашения", u"PrintReportWithoutCleaning", u"СнятьОтчётБезГашения", 0},  // 52
    {u"PRINTString", u"ПечатьСТРОКИ", u"PrintString", u"ПечатьСтроки", 0},  // 53
    {u"sPRINTString", u"сПечатьСтроки", u"sPrintString", u"сПечатьСтроки", 0},  // 54
    {u"PRINTWIDEString", u"ПечатьЖИРНОЙСТРОКИ", u"PrintWideString", u"ПечатьЖирнойСтроки", 0},  // 55
    {u"PRINTStringWITHFONT", u"ПечатьСТРОКИДАННЫМШРИФТОМ", u"PrintStringWithFont", u"ПечатьСтрокиДаннымШрифтом", 0},  // 56
    {u"GetLongSerialNumberAndLongRNM", u"ПолучитьДлинныеЗаводскойНомерИРНМ", u"GetLongSerialNumberAndLongRNM", u"ПолучитьДлинныеЗаводскойНомерИРНМ", 0},  // 57
    {u"SetLongSerialNumber", u"УстановитьДлинныйЗаводскойНомер", u"SetLongSerialNumber", u"УстановитьДлинныйЗаводскойНомер", 0},  // 58
    {u"FiscalReportForDateSrange", u"ФискальныйОтчётПоДиапазонуДат", u"FiscalReportForDateSrange", u"ФискальныйОтчётПоДиапазонуДат", 0},  // 59
    {u"FiscalReportForSessionRange", u"ФискальныйОтчётПоДиапазонуСмен", u"FiscalReportForSessionRange", u"ФискальныйОтчётПоДиапазонуСмен", 0},  // 60
    {u"PrintTaxReport", u"СнятьОтчётПоНалогам", u"PrintTaxReport", u"СнятьОтчётПоНалогам", 0},  // 61
    {u"FeedDocument", u"ПродвинутьДокумент", u"FeedDocument", u"ПродвинутьДокумент", 0},  // 62
    {u"SaveRealProps", u"СохранитьРеальныеСвойства", u"SaveRealProps", u"СохранитьРеальныеСвойства", 0},  // 63
    {u"GetRNNAndRNM", u"ПолучитьРННиРНМ", u"GetRNNAndRNM", u"ПолучитьРННиРНМ", 0},  // 64
    {u"DisplayClear", u"ДисплейОчистить", u"DisplayClear", u"ДисплейОчистить", 0},  // 65
    {u"DispalyUpper", u"ДисплейВерхняяСтрока", u"DispalyUpper", u"ДисплейВерхняяСтрока", 0},  // 66
    {u"DispalyLower", u"ДисплейНижняяСтрока", u"DispalyLower", u"ДисплейНижняяСтрока", 0},  // 67
    {u"DispalyFree", u"ДисплейПоследовательнаяСтрока", u"DispalyFree", u"ДисплейПоследовательнаяСтрока", 0},  // 68
    {u"GetTaxRates", u"ПолучитьНалоговыеСтавки", u"GetTaxRates", u"ПолучитьНалоговыеСтавки", 0},  // 69
    {u"Total", u"Итог", u"Total", u"Итог", 2},  // 70
    {u"CloseFCheck", u"ЗакрытьФЧек", u"CloseFCheck", u"ЗакрытьФЧек", 0},  // 71
    {u"GetSumPayments", u"ПолучитьСуммуПлатежей", u"GetSumPayments", u"ПолучитьСуммуПлатежей", 0},  // 72
    {u"GetFiscalTransactionsStatus", u"ПолучитьСтатусФискальнойТранзакции", u"GetFiscalTransactionsStatus", u"ПолучитьСтатусФискальнойТранзакции", 0},  // 73
    {u"SetDateTime", u"УстановитьДатуВремя", u"SetDateTime", u"УстановитьДатуВремя", 0},  // 74
    {u"SetStringHead", u"УстановитьСтроковыйЗаголовок", u"SetStringHead", u"УстановитьСтроковыйЗаголовок", 0},  // 75
    {u"SetStringTail", u"УстановитьСтроковыйХвост", u"SetStringTail", u"УстановитьСтроковыйХвост", 0},  // 76
    {u"GetLastError", u"ПоследняяОшибка", u"GetLastError", u"ПоследняяОшибка", 0},  // 77
    {u"PrintReportEJ", u"ПечатьОтчетовЭЖ", u"PrintReportEJ", u"ПечатьОтчетовЭЖ", 0},  // 78
};
// clang-format on

class HostTables : public InitialisedComponent {
protected:
    // Which name call of the host interface to ask.
    enum class NameOf { Property, Method };
    // A name from GetPropName or GetMethodName.
    std::u16string Name(NameOf table, LONG index, LONG alias)
    {
        // Starts null, so a failed call hands null to BstrText and SysFreeString. The Bstr tests
        // show those read as empty and are accepted.
        BSTR name = nullptr;
        // Alias 0 selects the English name and 1 the Russian one, matching how the row checks call
        // this helper.
        const HRESULT result = table == NameOf::Property ? extender->GetPropName(index, alias, &name)
                                                         : extender->GetMethodName(index, alias, &name);
        // A failing call is recorded but the helper still returns text, so one bad row does not
        // stop the loop over the rest.
        EXPECT_EQ(result, S_OK);
        // The text is copied into a u16string before the BSTR is freed. The caller gets its own
        // string and this helper releases the host's allocation.
        std::u16string text = BstrText(name);
        SysFreeString(name);
        return text;
    }
    // Asks the component's FindMethod for a name's index. The BSTR holding the name is allocated
    // and freed here, so callers pass plain literals.
    LONG FindMethod(const char16_t* name)
    {
        BSTR text = AllocBstr(name);
        // -2 is no valid index, so a call that leaves it untouched cannot match any row in the
        // comparison.
        LONG index = -2;
        // The HRESULT is not checked; the caller compares only the index that comes back.
        extender->FindMethod(text, &index);
        // The name BSTR is freed right after the call.
        SysFreeString(text);
        return index;
    }
    // A value of the row's type, distinct for every row and every round. A
    // BOOL row can only be told from another by its value over several
    // rounds: in round r it holds bit r of its index.
    static VARIANT Sample(VARTYPE type, LONG row, int round)
    {
        VARIANT value;
        // Starts the variant empty, so nothing stale is owned before a type is chosen.
        VariantInit(&value);
        switch (type) {
        case VT_R8:
            value.vt = VT_R8;
            // Example: row 3 in round 2 gives 2000 + 3 + 0.25 = 2003.25. Rows stay below 1000, so
            // values are distinct within a round and across rounds. The .25 part has an exact
            // binary form, so an exact comparison on read-back is meaningful.
            value.dblVal = round * 1000 + row + 0.25;
            break;
        case VT_BSTR: {
            value.vt = VT_BSTR;
            // Row 131 in round 4 gives "v131r4". The text is digits and ASCII letters only, so
            // widening each char to char16_t keeps the same text.
            const std::string text = "v" + std::to_string(row) + "r" + std::to_string(round);
            // The BSTR belongs to the variant and is released by VariantClear at the end of the
            // round.
            value.bstrVal = AllocBstr(std::u16string(text.begin(), text.end()));
            break;
        }
        default:
            // I4 and BOOL rows are both sent as VT_I4, the same type BOOL rows come back as from
            // GetPropVal.
            value.vt = VT_I4;
            // For BOOL rows, row 5 is binary 101, so rounds 0, 1 and 2 write 1, 0 and 1. No two
            // rows share all nine bits. Other rows get 100000 + round * 1000 + row; row 2 in round
            // 1 is 101002. Those values are never 0, so a kept value cannot pass for an unbound
            // zero.
            value.lVal = type == VT_BOOL ? (row >> round) & 1 : round * 1000 + 100000 + row;
            break;
        }
        return value;
    }
};

// Requires the property count to match the table first, then checks each row's two names, its
// write flag, and that it is readable.
TEST_F(HostTables, EveryPropertyRowHasItsNamesTypeAndAccess)
{
    LONG count = 0;
    ASSERT_EQ(extender->GetNProps(&count), S_OK);
    // If the count differs, every index would shift or run past the array, so the test stops here
    // rather than report hundreds of mismatches.
    ASSERT_EQ(count, LONG{std::size(kProperties)});
    for (LONG i = 0; i < count; ++i) {
        const PropertyExpectation& row = kProperties[i];
        // Puts the row index into any failure message, which ties a failure to the index comment
        // in the table above.
        SCOPED_TRACE(i);
        EXPECT_EQ(Name(NameOf::Property, i, 0), row.english);
        EXPECT_EQ(Name(NameOf::Property, i, 1), row.russian);
        // Preset to -1, which is neither TRUE nor FALSE, so a call that never writes the flag
        // fails the check.
        BOOL flag = -1;
        EXPECT_EQ(extender->IsPropWritable(i, &flag), S_OK);
        EXPECT_EQ(flag, row.writable ? TRUE : FALSE);
        flag = -1;
        EXPECT_EQ(extender->IsPropReadable(i, &flag), S_OK);
        // Every row must be readable, whatever its write flag.
        EXPECT_EQ(flag, TRUE);
    }
}

// Every row is written before any is read back, so two rows bound to one
// member show: the row written first reads the other's value.
TEST_F(HostTables, MemberRowsKeepWhatIsWrittenAndUnboundRowsReadAsNothing)
{
    // 347 rows, all written and then read back in each of nine rounds.
    constexpr LONG kRows = LONG{std::size(kProperties)};
    // Enough rounds for the bits of every row index.
    constexpr int kRounds = 9;
    // 2 to the 9th is 512, at least 347, so every row index fits in nine bits. Across the rounds
    // each BOOL row then writes a bit pattern no other row writes.
    static_assert(kRows <= (1 << kRounds));
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        // Keeps every written value until the read pass, so each read is compared with what was
        // written for it, and Sample's BSTRs stay alive until the round's cleanup.
        std::vector<VARIANT> written(kRows);
        for (LONG i = 0; i < kRows; ++i) {
            written[i] = Sample(kProperties[i].type, i, round);
            // Getter rows are not written, because their value comes from an operation and would
            // not read back what was written.
            if (kProperties[i].bound != Bound::Getter) {
                // The streamed index names the row when a write fails, since the per-row trace
                // only covers the read loop.
                EXPECT_EQ(extender->SetPropVal(i, &written[i]), S_OK) << i;
            }
        }
        for (LONG i = 0; i < kRows; ++i) {
            const PropertyExpectation& row = kProperties[i];
            // Getter rows were never written, so there is nothing to compare them with.
            if (row.bound == Bound::Getter) continue;
            SCOPED_TRACE(i);
            VARIANT read;
            VariantInit(&read);
            // The returned variant is cleared after the checks, which frees any BSTR the host
            // allocated.
            EXPECT_EQ(extender->GetPropVal(i, &read), S_OK);
            // Member rows must return exactly what was written this round. None rows must return
            // zero or empty text even though a distinct value was just written to them.
            const bool kept = row.bound == Bound::Member;
            switch (row.type) {
            case VT_R8:
                EXPECT_EQ(read.vt, VT_R8);
                // Compared exactly, since a value like 2003.25 is exactly representable and must
                // come back unchanged.
                EXPECT_EQ(read.dblVal, kept ? written[i].dblVal : 0.0);
                break;
            case VT_BSTR:
                EXPECT_EQ(read.vt, VT_BSTR);
                // Compares text, not pointers, because GetPropVal returns its own BSTR rather than
                // the one written.
                EXPECT_EQ(BstrText(read.bstrVal), kept ? BstrText(written[i].bstrVal) : u"");
                break;
            default:  // BOOL rows reach the host as VT_I4 too.
                EXPECT_EQ(read.vt, VT_I4);
                // A kept BOOL row expects the written 0 or 1, so in a round where its bit is 0 it
                // looks like an unbound row. Rounds where the bit is 1 tell the two apart.
                EXPECT_EQ(read.lVal, kept ? written[i].lVal : 0);
                break;
            }
            // Frees what GetPropVal put in the variant before the next row reuses the name.
            VariantClear(&read);
        }
        // Frees the round's Sample BSTRs; each round builds fresh ones.
        for (VARIANT& value : written) VariantClear(&value);
    }
}

// Requires the method count to match the table first. Then, for each row, it checks both shown
// names, both lookup names, the parameter count and the return-value flag.
TEST_F(HostTables, EveryMethodHasItsNamesComparedNamesAndParameters)
{
    LONG count = 0;
    ASSERT_EQ(extender->GetNMethods(&count), S_OK);
    // A count mismatch would misalign every row, so the test stops before the loop.
    ASSERT_EQ(count, LONG{std::size(kMethods)});
    for (LONG i = 0; i < count; ++i) {
        const MethodExpectation& row = kMethods[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(Name(NameOf::Method, i, 0), row.english);
        EXPECT_EQ(Name(NameOf::Method, i, 1), row.russian);
        // Both lookups must land on this row's own index. A lookup name that also matched an
        // earlier row would return that row's index and fail here.
        EXPECT_EQ(FindMethod(row.compareEnglish), i);
        EXPECT_EQ(FindMethod(row.compareRussian), i);
        // -2 matches no row's count, so a call that never writes params cannot pass.
        LONG params = -2;
        EXPECT_EQ(extender->GetNParams(i, &params), S_OK);
        EXPECT_EQ(params, row.params);
        // Starts FALSE, so the expectation of TRUE fails unless HasRetVal writes it.
        BOOL hasValue = FALSE;
        EXPECT_EQ(extender->HasRetVal(i, &hasValue), S_OK);
        // Every method is reported as returning a value, including ones such as Beep or CutCheck.
        EXPECT_EQ(hasValue, TRUE);
    }
}

}  // namespace
