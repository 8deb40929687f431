// The 347 properties the host sees, in their fixed order: names byte for
// byte (two Russian names appear twice, as the host has always seen them),
// type, access, and what each is bound to in the device object.
#include "property_table.h"

#include "tk530kz1c.h"

namespace {

// Each binder is one function per member pointer M and holds no state, so a table row can name it
// directly. TextMember stores the address of that field inside the given device d, and the entry
// then reads and writes d's field in place, so d must outlive the entry. Example: row 0 stores
// &d.BarCode, and Get on the BarCode entry turns d.BarCode into a BSTR.
template <std::string TK530KZ1C::*M> void TextMember(PropertyEntry& e, TK530KZ1C& d) { e.textMember = &(d.*M); }
// For 32-bit int fields. PropertyEntry::Set tries an int member before any other binding and
// returns VariantToNumber's result, so an entry bound here reports false, and keeps its value,
// when it is handed text that is not a number.
template <int32_t TK530KZ1C::*M> void IntMember(PropertyEntry& e, TK530KZ1C& d) { e.intMember = &(d.*M); }
// For double fields, such as Price in row 153. Get reads the field only when no doubleGetter is
// set, and a row bound here never sets one.
template <double TK530KZ1C::*M> void DoubleMember(PropertyEntry& e, TK530KZ1C& d) { e.doubleMember = &(d.*M); }
// For bool fields. Get reports them as VT_I4 holding 1 or 0, never as VT_BOOL, and Set converts
// with VariantToBool. Example: row 171, ReportType, reads back as VT_I4 1 when the device's field
// is true.
template <bool TK530KZ1C::*M> void BoolMember(PropertyEntry& e, TK530KZ1C& d) { e.boolMember = &(d.*M); }
// Getter binders ignore the device argument and store only a member function pointer, which
// PropertyEntry calls later on its owner; BuildPropertyList sets that owner to the same device. In
// Get a getter wins over a member. Set never calls a getter, so writing to a getter-only row such
// as ECRFlags (54) changes nothing and returns true.
template <PropertyEntry::TextGetter G> void TextGetter(PropertyEntry& e, TK530KZ1C&) { e.textGetter = G; }
// For int getters, such as GetDeviceCount behind LDCount (129) and GetSessionSec behind SessionSec
// (334). The getter is called on every Get, and the entry keeps no copy of its result.
template <PropertyEntry::IntGetter G> void IntGetter(PropertyEntry& e, TK530KZ1C&) { e.intGetter = G; }
// For double getters, used by the three cash rows 324 to 326, all of which the table marks as not
// writable.
template <PropertyEntry::DoubleGetter G> void DoubleGetter(PropertyEntry& e, TK530KZ1C&) { e.doubleGetter = G; }

// clang-format off
const PropertyRow kRows[kPropertyCount] = {
    {{u"BarCode", u"ШтрихКод"}, VT_BSTR, true, TextMember<&TK530KZ1C::BarCode>},  // 0
    {{u"BatteryVoltage", u"НапряжениеНаБатарейке"}, VT_R8, false, nullptr},  // 1
    {{u"BaudRate", u"СкоростьОбмена"}, VT_I4, true, [](PropertyEntry& e, TK530KZ1C& d) { e.intMember = &d.port->baudRate; }},  // 2
    {{u"Change", u"Сдача"}, VT_R8, false, DoubleMember<&TK530KZ1C::Change>},  // 3
    {{u"ChangeFont", u"ШрифтСдачаПД"}, VT_I4, true, nullptr},  // 4
    {{u"ChangeOffSet", u"СмещениеСдачаПД"}, VT_I4, true, nullptr},  // 5
    {{u"ChangeStringNumber", u"НомерСтрокиСдачиПД"}, VT_I4, true, nullptr},  // 6
    {{u"ChangeSumFont", u"ШрифтСуммыСдачиПД"}, VT_I4, true, nullptr},  // 7
    {{u"ChangeSumOffSet", u"СмещениеСуммыСдачиПД"}, VT_I4, true, nullptr},  // 8
    {{u"ChangeSymbolNumber", u"КоличествоСимволовСуммыСдачиПД"}, VT_I4, true, nullptr},  // 9
    {{u"CheckType", u"ТипЧека"}, VT_I4, true, nullptr},  // 10
    {{u"ClicheFont", u"ШрифтКлишеПД"}, VT_I4, true, nullptr},  // 11
    {{u"ClicheOffSet", u"СмещениеКлишеПД"}, VT_I4, true, nullptr},  // 12
    {{u"ClicheStringNumber", u"НомерСтрокиКлишеПД"}, VT_I4, true, nullptr},  // 13
    {{u"ComNumber", u"НомерCOMпорта"}, VT_I4, true, [](PropertyEntry& e, TK530KZ1C& d) { e.intMember = &d.port->portNumber; }},  // 14
    {{u"ContentsOfCashRegister", u"СодержимоеДенежногоРегистра"}, VT_R8, false, nullptr},  // 15
    {{u"ContentsOfOperationRegister", u"СодержимоеОперационногоРегистра"}, VT_I4, false, nullptr},  // 16
    {{u"CopyOffSet1", u"СмещениеДубля1ПД"}, VT_I4, false, nullptr},  // 17
    {{u"CopyOffSet2", u"СмещениеДубля2"}, VT_I4, true, nullptr},  // 18
    {{u"CopyOffSet3", u"СмещениеДубля3"}, VT_I4, true, nullptr},  // 19
    {{u"CopyOffSet4", u"СмещениеДубля4"}, VT_I4, true, nullptr},  // 20
    {{u"CopyOffSet5", u"СмещениеДубля5"}, VT_I4, true, nullptr},  // 21
    {{u"CopyType", u"ТипДубля"}, VT_I4, true, nullptr},  // 22
    {{u"CurrentDozeInMilliliters", u"ТекущаяДозаВМиллилитрах"}, VT_I4, true, nullptr},  // 23
    {{u"CurrentDozeInMoney", u"ТекущаяДозаВДенежныхЕдиницах"}, VT_R8, true, nullptr},  // 24
    {{u"CutType", u"ТипОтрезки"}, VT_BOOL, true, nullptr},  // 25
    {{u"DataBlock", u"БлокДанных"}, VT_BSTR, false, nullptr},  // 26
    {{u"DataBlockNumber", u"НомерБлокаДанных"}, VT_I4, false, nullptr},  // 27
    {{u"Date", u"Дата"}, VT_BSTR, true, TextMember<&TK530KZ1C::Date>},  // 28
    {{u"Department", u"Отдел"}, VT_I4, true, IntMember<&TK530KZ1C::Department>},  // 29
    {{u"DepartmentFont", u"ШрифтОтделаПД"}, VT_I4, true, nullptr},  // 30
    {{u"DepartmentOffSet", u"СмещениеПоляОтделаПД"}, VT_I4, true, nullptr},  // 31
    {{u"DepartmentStringNumber", u"НомерСтрокиОтделаПД"}, VT_I4, true, nullptr},  // 32
    {{u"DepartmentSymbolNumber", u"ЧислоСимволовВПолеОтделаПД"}, VT_I4, true, nullptr},  // 33
    {{u"Description", u"ОписаниеТипаККМ"}, VT_BSTR, false, nullptr},  // 34
    {{u"DeviceCode", u"КодУстройства"}, VT_I4, true, nullptr},  // 35
    {{u"DeviceCodeDescription", u"ОписаниеУстройства"}, VT_BSTR, false, nullptr},  // 36
    {{u"DiscountOnCheck", u"СкидкаНаЧек"}, VT_R8, true, nullptr},  // 37
    {{u"DiscountOnCheckFont", u"ШрифтСкидкаНаЧекПД"}, VT_I4, true, nullptr},  // 38
    {{u"DiscountOnCheckOffSet", u"СмещениеСкидкаНаЧекПД"}, VT_I4, true, nullptr},  // 39
    {{u"DiscountOnCheckStringNumber", u"НомерСтрокиСкидкиНаЧекПД"}, VT_I4, true, nullptr},  // 40
    {{u"DiscountOnCheckSumFont", u"ШрифтСуммыСкидкиНаЧекПД"}, VT_I4, true, nullptr},  // 41
    {{u"DiscountOnCheckSumOffSet", u"СмещениеСуммыСкидкиНаЧекПД"}, VT_I4, true, nullptr},  // 42
    {{u"DiscountOnCheckSumSymbolNumber", u"КоличСимвСуммыСкидкиНаЧекПД"}, VT_I4, true, nullptr},  // 43
    {{u"DiscountOnCheckSymbolNumber", u"КоличСимвСкидкаНаЧекПД"}, VT_I4, true, nullptr},  // 44
    {{u"DocumentName", u"НаименованиеДокумента"}, VT_BSTR, true, nullptr},  // 45
    {{u"DocumentNumber", u"НомерДокумента"}, VT_I4, true, IntGetter<&TK530KZ1C::GetDocumentNumber>},  // 46
    {{u"DeleteDocNumber", u"НомерДокументаАнуляции"}, VT_I4, true, IntMember<&TK530KZ1C::DeleteDocNumber>},  // 47
    {{u"DozeInMilliliters", u"ДозаВМиллилитрах"}, VT_I4, true, nullptr},  // 48
    {{u"DozeInMoney", u"ДозаВДенежныхЕдиницах"}, VT_R8, true, nullptr},  // 49
    {{u"DrawerNumber", u"НомерДенежногоЯщика"}, VT_I4, true, nullptr},  // 50
    {{u"ECRAdvancedMode", u"ПодрежимККМ"}, VT_I4, false, nullptr},  // 51
    {{u"ECRAdvancedModeDescription", u"ОписаниеПодрежимаККМ"}, VT_BSTR, false, nullptr},  // 52
    {{u"ECRBuild", u"СборкаККМ"}, VT_I4, false, nullptr},  // 53
    {{u"ECRFlags", u"ФлагиККМ"}, VT_BSTR, false, TextGetter<&TK530KZ1C::GetECRFlags>},  // 54
    {{u"ECRInput", u"ВводВККМ"}, VT_BSTR, false, nullptr},  // 55
    {{u"ECRMode", u"РежимККМ"}, VT_I4, false, nullptr},  // 56
    {{u"ECRMode8Status", u"Статус8Режима"}, VT_I4, false, nullptr},  // 57
    {{u"ECRModeDescription", u"ОписаниеРежимаККМ"}, VT_BSTR, false, nullptr},  // 58
    {{u"ECRModeStatus", u"СтатусРежима"}, VT_I4, false, nullptr},  // 59
    {{u"ECROutput", u"ВыводИзККМ"}, VT_BSTR, false, nullptr},  // 60
    {{u"ECRSoftDate", u"ДатаПОККМ"}, VT_BSTR, false, nullptr},  // 61
    {{u"ECRSoftVersion", u"ВерсияПОККМ"}, VT_BSTR, false, nullptr},  // 62
    {{u"EjectDirection", u"НаправлениеВыбросаПД"}, VT_I4, true, nullptr},  // 63
    {{u"EKLZData", u"ДанныеОтчётаЭКЛЗ"}, VT_BSTR, false, nullptr},  // 64
    {{u"EKLZFlags", u"ФлагиЭКЛЗ"}, VT_I4, false, nullptr},  // 65
    {{u"EKLZFont", u"ШрифтЭКЛЗПД"}, VT_I4, true, nullptr},  // 66
    {{u"EKLZIsPresent", u"ЭКЛЗЕсть"}, VT_BOOL, false, nullptr},  // 67
    {{u"EKLZNumber", u"НомерЭКЛЗ"}, VT_BSTR, false, nullptr},  // 68
    {{u"EKLZResultCode", u"КодОшибкиЭКЛЗ"}, VT_I4, false, nullptr},  // 69
    {{u"EKLZStringNumber", u"НомерСтрокиЭКЛЗПД"}, VT_I4, true, nullptr},  // 70
    {{u"EKLZVersion", u"ВерсияЭКЛЗ"}, VT_BSTR, false, nullptr},  // 71
    {{u"EmergencyStopCode", u"КодАврийнойОстановки"}, VT_I4, false, nullptr},  // 72
    {{u"EmergencyStopCodeDescription", u"ОписаниеКодаАварийонйОстановки"}, VT_BSTR, true, nullptr},  // 73
    {{u"FieldName", u"НазваниеПоля"}, VT_BSTR, false, nullptr},  // 74
    {{u"FieldNumber", u"НомерПоля"}, VT_I4, true, nullptr},  // 75
    {{u"FieldSize", u"РазмерПоля"}, VT_I4, false, nullptr},  // 76
    {{u"FieldType", u"ТипПоля"}, VT_BOOL, false, nullptr},  // 77
    {{u"FirstLineNumber", u"НомерПервойЛинии"}, VT_I4, true, nullptr},  // 78
    {{u"FirstSessionDate", u"ДатаПервойСмены"}, VT_BSTR, true, TextMember<&TK530KZ1C::FirstSessionDate>},  // 79
    {{u"FirstSessionNumber", u"НомерПервойСмены"}, VT_I4, true, IntMember<&TK530KZ1C::FirstSessionNumber>},  // 80
    {{u"FM1IsPresent", u"ФП1Есть"}, VT_BOOL, false, nullptr},  // 81
    {{u"FM2IsPresent", u"ФП2Есть"}, VT_BOOL, false, nullptr},  // 82
    {{u"FMBuild", u"СборкаФП"}, VT_I4, false, nullptr},  // 83
    {{u"FMFlags", u"ФлагиФП"}, VT_I4, false, nullptr},  // 84
    {{u"FMOffSet", u"СмещениеФискЛоготипаПД"}, VT_I4, true, nullptr},  // 85
    {{u"FMOverflow", u"ПереполнениеФП"}, VT_BOOL, false, nullptr},  // 86
    {{u"FMResultCode", u"КодОшибкиФП"}, VT_BOOL, false, nullptr},  // 87
    {{u"FMSoftDate", u"ДатаПОФП"}, VT_BSTR, true, nullptr},  // 88
    {{u"FMSoftVersion", u"ВерсияПОФП"}, VT_BSTR, false, nullptr},  // 89
    {{u"FMStringNumber", u"НомерСтрокиФискЛоготипаПД"}, VT_I4, true, nullptr},  // 90
    {{u"FontType", u"ТипШрифта"}, VT_I4, true, nullptr},  // 91
    {{u"FreeRecordInFM", u"СвободныхЗаписейВФП"}, VT_I4, false, nullptr},  // 92
    {{u"FreeRegistration", u"ОсталосьПеререгистраций"}, VT_I4, false, nullptr},  // 93
    {{u"HeaderFont", u"ШрифтЗаголовкаПД"}, VT_I4, true, nullptr},  // 94
    {{u"HeaderOffSet", u"СмещениеЗаголовкаПД"}, VT_I4, true, nullptr},  // 95
    {{u"HeaderStringNumber", u"НомерСтрокиЗаголовкаПД"}, VT_I4, true, nullptr},  // 96
    {{u"InfoType", u"ТипИнфоПД"}, VT_I4, true, nullptr},  // 97
    {{u"INN", u"ИНН"}, VT_I4, true, nullptr},  // 98
    {{u"IsBatteryLow", u"НизкоеНапряжениеНаБатарее"}, VT_BOOL, false, nullptr},  // 99
    {{u"IsCheckClosed", u"ЧекЗакрыт"}, VT_BOOL, false, nullptr},  // 100
    {{u"IsCheckMadeOut", u"ЧекОформлен"}, VT_BOOL, false, nullptr},  // 101
    {{u"IsClearUnfiscalInfo", u"УдалитьНефискИнфоПД"}, VT_BOOL, true, nullptr},  // 102
    {{u"IsDrawerOpen", u"ДенежныйЯщикОткрыт"}, VT_BOOL, false, nullptr},  // 103
    {{u"IsEKLZOverflow", u"ПереполнениеЭКЛЗ"}, VT_BOOL, false, nullptr},  // 104
    {{u"IsFM24HoursOver", u"24ЧасаВФПКончились"}, VT_BOOL, false, nullptr},  // 105
    {{u"IsFMSessionOpen", u"СменаВФПОткрыта"}, VT_BOOL, false, nullptr},  // 106
    {{u"IsLastFMRecordCorrupted", u"ПоследняяЗаписьВФПИспорчена"}, VT_BOOL, false, nullptr},  // 107
    {{u"IsMotorOn", u"Мотор"}, VT_BOOL, false, nullptr},  // 108
    {{u"IsPistolOn", u"Пистолет"}, VT_BOOL, false, nullptr},  // 109
    {{u"IsPrinterLeftSensorFailure", u"ОтказЛевогоДатчикаПечМех"}, VT_BOOL, false, nullptr},  // 110
    {{u"IsPrinterRightSensorFailure", u"ОтказПравогоДатчикаПечМех"}, VT_BOOL, false, nullptr},  // 111
    {{u"IsRoughValveOn", u"ГрубыйКлапан"}, VT_BOOL, false, nullptr},  // 112
    {{u"IsSlowingValveOn", u"ЗамедляющийКлапан"}, VT_BOOL, false, nullptr},  // 113
    {{u"JournalRibbonIsPresent", u"РулонОперационногоЖурналаЕсть"}, VT_BOOL, false, nullptr},  // 114
    {{u"JournalRibbonLever", u"РычагТермоголовкиОперЖурнала"}, VT_BOOL, false, nullptr},  // 115
    {{u"JournalRibbonOpticalSensor", u"ОптичДатчикОперационногоЖурнала"}, VT_BOOL, false, nullptr},  // 116
    {{u"KPKFont", u"ШрифтКПКПД"}, VT_I4, true, nullptr},  // 117
    {{u"KPKNumber", u"НомерКПК"}, VT_I4, true, nullptr},  // 118
    {{u"KPKOffSet", u"СмещениеКПКПД"}, VT_I4, true, nullptr},  // 119
    {{u"LastKPKDate", u"ДатаПоследнегоКПК"}, VT_BSTR, false, nullptr},  // 120
    {{u"LastKPKDocumentResult", u"ИтогДокументаПоследнегоКПК"}, VT_R8, false, nullptr},  // 121
    {{u"LastKPKNumber", u"НомерПоследнегоКПК"}, VT_I4, false, nullptr},  // 122
    {{u"LastKPKTime", u"ВремяПоследнегоКПК"}, VT_BSTR, false, nullptr},  // 123
    {{u"LastLineNumber", u"НомерПоследнейЛинии"}, VT_I4, false, nullptr},  // 124
    {{u"LastSessionDate", u"ДатаПоследнейСмены"}, VT_BSTR, true, TextMember<&TK530KZ1C::LastSessionDate>},  // 125
    {{u"LastSessionNumber", u"НомерПоследнейСмены"}, VT_I4, true, IntMember<&TK530KZ1C::LastSessionNumber>},  // 126
    {{u"LDBaudrate", u"СкоростьОбменаЛУ"}, VT_I4, true, IntMember<&TK530KZ1C::LDBaudrate>},  // 127
    {{u"LDComNumber", u"COMпортЛУ"}, VT_I4, true, IntMember<&TK530KZ1C::LDComNumber>},  // 128
    {{u"LDCount", u"КоличествоЛУ"}, VT_I4, false, IntGetter<&TK530KZ1C::GetDeviceCount>},  // 129
    {{u"LDIndex", u"ИндексЛУ"}, VT_I4, true, IntMember<&TK530KZ1C::LDIndex>},  // 130
    {{u"LDName", u"ИмяЛУ"}, VT_BSTR, true, TextMember<&TK530KZ1C::LDName>},  // 131
    {{u"LDNumber", u"НомерЛУ"}, VT_I4, true, IntMember<&TK530KZ1C::LDNumber>},  // 132
    {{u"LidPositionSensor", u"ДатчикКрышкиКорпуса"}, VT_BOOL, false, nullptr},  // 133
    {{u"LineData", u"ГрафическаяИнформация"}, VT_BSTR, true, TextMember<&TK530KZ1C::LineData>},  // 134
    {{u"LineNumber", u"НомерЛинии"}, VT_I4, true, IntMember<&TK530KZ1C::LineNumber>},  // 135
    {{u"LogicalNumber", u"НомерВЗале"}, VT_I4, false, nullptr},  // 136
    {{u"MAXValueOfField", u"МаксимальноеЗначениеПоля"}, VT_I4, false, nullptr},  // 137
    {{u"MINValueOfField", u"МинимальноеЗначениеПоля"}, VT_I4, false, nullptr},  // 138
    {{u"MultiplicationFont", u"ШрифтЗнакаУмноженияПД"}, VT_I4, true, nullptr},  // 139
    {{u"NameCashReg", u"НазваниеДенежногоРегистра"}, VT_BSTR, false, nullptr},  // 140
    {{u"NameOperationReg", u"НазваниеОперационногоРегистра"}, VT_BSTR, false, nullptr},  // 141
    {{u"NewPasswordTI", u"НовыйПарольНИ"}, VT_I4, true, nullptr},  // 142
    {{u"NumberOfCopies", u"КоличествоДублей"}, VT_I4, true, nullptr},  // 143
    {{u"OpenDocumentNumber", u"СквознойНомерДокумента"}, VT_I4, false, nullptr},  // 144
    {{u"OperationNameFont", u"ШрифтНазванияОперацииПД"}, VT_I4, true, nullptr},  // 145
    {{u"OperationNameOffSet", u"СмещениеНазванияОперацииПД"}, VT_I4, true, nullptr},  // 146
    {{u"OperationNameStringNumber", u"НомерСтрокиНазванияОперацииПД"}, VT_I4, true, nullptr},  // 147
    {{u"OperatorNumber", u"НомерОператора"}, VT_I4, true, IntMember<&TK530KZ1C::OperatorNumber>},  // 148
    {{u"Password", u"Пароль"}, VT_BSTR, true, [](PropertyEntry& e, TK530KZ1C& d) { e.textMember = &d.password; }},  // 149
    {{u"PointPosition", u"ПоложениеТочки"}, VT_BOOL, true, nullptr},  // 150
    {{u"PortNumber", u"НомерПорта"}, VT_I4, false, nullptr},  // 151
    {{u"PowerSourceVoltage", u"НапряжениеИсточникаПитания"}, VT_R8, false, nullptr},  // 152
    {{u"Price", u"Цена"}, VT_R8, true, DoubleMember<&TK530KZ1C::Price>},  // 153
    {{u"PriceFont", u"ШрифтЦеныПД"}, VT_I4, true, nullptr},  // 154
    {{u"PriceSymbolNumber", u"ЧислоСимволовВПолеЦеныПД"}, VT_I4, true, nullptr},  // 155
    {{u"PrintingAlignment", u"ОриентацияПечати"}, VT_I4, true, nullptr},  // 156
    {{u"Quantity", u"Количество"}, VT_R8, true, DoubleMember<&TK530KZ1C::Quantity>},  // 157
    {{u"QuantityFont", u"ШрифтКоличестваПД"}, VT_I4, true, nullptr},  // 158
    {{u"QuantityFormat", u"ФорматЦелогоКоличестваПД"}, VT_I4, true, nullptr},  // 159
    {{u"QuantityOffSet", u"СмещениеПоляКоличестваПД"}, VT_I4, true, nullptr},  // 160
    {{u"QuantityOfOperations", u"КоличествоОпераций"}, VT_I4, false, nullptr},  // 161
    {{u"QuantityPointPosition", u"ПоложениеТочкиВКоличестве"}, VT_BOOL, false, nullptr},  // 162
    {{u"QuantityStringNumber", u"НомерСтрокиКоличестваНаЦенуПД"}, VT_I4, true, nullptr},  // 163
    {{u"QuantitySymbolNumber", u"ЧислоСимволовВПолеКоличестваПД"}, VT_I4, true, nullptr},  // 164
    {{u"ReceiptRibbonIsPresent", u"РулонЧековойЛентыЕсть"}, VT_BOOL, false, nullptr},  // 165
    {{u"ReceiptRibbonLever", u"РычагТермоголовкиЧекЛенты"}, VT_BOOL, false, nullptr},  // 166
    {{u"ReceiptRibbonOpticalSensor", u"ОптичДатчикЧековойЛенты"}, VT_BOOL, false, nullptr},  // 167
    {{u"RegisterNumber", u"НомерРегистра"}, VT_I4, true, nullptr},  // 168
    {{u"OperationBlockFirstString", u"ПерваяСтрокаБлокаОперацииПД"}, VT_I4, true, nullptr},  // 169
    {{u"RegistrationNumber", u"КоличествоПеререгистраций"}, VT_I4, true, nullptr},  // 170
    {{u"ReportType", u"ТипОчета"}, VT_BOOL, true, BoolMember<&TK530KZ1C::ReportType>},  // 171
    {{u"ResultCode", u"КодОшибки"}, VT_I4, false, [](PropertyEntry& e, TK530KZ1C&) { e.intGetter = &TK530KZ1C::GetErrorCode; }},  // 172
    {{u"ResultCodeDescription", u"ОписаниеКодаОшибки"}, VT_BSTR, false, [](PropertyEntry& e, TK530KZ1C&) { e.textGetter = &TK530KZ1C::GetLastErrorText; }},  // 173
    {{u"RKNumber", u"НомерРК"}, VT_I4, true, nullptr},  // 174
    {{u"RNM", u"РНМ"}, VT_BSTR, true, TextMember<&TK530KZ1C::RNM>},  // 175
    {{u"RowNumber", u"НомерРяда"}, VT_I4, true, nullptr},  // 176
    {{u"RunningPeriod", u"ПериодПрогона"}, VT_I4, true, nullptr},  // 177
    {{u"SerialNumber", u"ЗаводскойНомер"}, VT_BSTR, true, [](PropertyEntry& e, TK530KZ1C& d) { e.textMember = &d.serialNumber; }},  // 178
    {{u"SessionNumber", u"НомерСмены"}, VT_I4, true, nullptr},  // 179
    {{u"SlipDocumentIsMoving", u"ПодкладнойДокументПроходит"}, VT_BOOL, false, nullptr},  // 180
    {{u"SlipDocumentIsPresent", u"ПодкладнойДокументЕсть"}, VT_BOOL, false, nullptr},  // 181
    {{u"SlipDocumentLength", u"ДлинаПодкладногоДокумента"}, VT_I4, true, nullptr},  // 182
    {{u"SlipDocumentWidth", u"ШиринаПодкладногоДокумента"}, VT_I4, true, nullptr},  // 183
    {{u"SlipEqualStringIntervals", u"РавныеМежстрочныеИнтервалыПД"}, VT_I4, true, nullptr},  // 184
    {{u"SlipStringIntervals", u"МежстрочныеИнтервалыПД"}, VT_I4, true, nullptr},  // 185
    {{u"SlowingInMilliliters", u"ЗамедлениеВМиллилитрах"}, VT_I4, true, nullptr},  // 186
    {{u"StatusRK", u"СтатусРК"}, VT_I4, false, nullptr},  // 187
    {{u"StatusRKDescription", u"ОписаниеСтатусаРК"}, VT_BSTR, false, nullptr},  // 188
    {{u"StringForPrinting", u"СтрокаДляПечати"}, VT_BSTR, true, [](PropertyEntry& e, TK530KZ1C& d) {
         // Row 189 binds two places. Set prefers textSetter to textMember, so a write goes through
         // SetStringForPrinting. Get has no textGetter here, so a read copies d.StringForPrinting
         // directly.
         e.textSetter = &TK530KZ1C::SetStringForPrinting;
         // The address is taken in this device d, so, as with the template binders, d must outlive
         // the entry.
         e.textMember = &d.StringForPrinting;
     }},  // 189
    {{u"StringQuantity", u"КоличествоСтрок"}, VT_I4, true, IntMember<&TK530KZ1C::StringQuantity>},  // 190
    {{u"StringQuantityInOperation", u"КоличествоСтрокВОперации"}, VT_I4, true, nullptr},  // 191
    {{u"SubTotalFont", u"ШрифтВсегоПД"}, VT_I4, true, nullptr},  // 192
    {{u"SubTotalOffSet", u"СмещениеВсегоПД"}, VT_I4, true, nullptr},  // 193
    {{u"SubTotalStringNumber", u"НомерСтрокиВсегоПД"}, VT_I4, true, nullptr},  // 194
    {{u"SubTotalSumFont", u"ШрифтСуммыВсегоПД"}, VT_I4, true, nullptr},  // 195
    {{u"SubTotalSumOffSet", u"СмещениеСуммыВсегоПД"}, VT_I4, true, nullptr},  // 196
    {{u"SubTotalSymbolNumber", u"КоличСимвСуммыВсегоПД"}, VT_I4, true, nullptr},  // 197
    {{u"Summ1", u"Сумма1"}, VT_R8, true, DoubleMember<&TK530KZ1C::Summ1>},  // 198
    {{u"Summ1Font", u"ШрифтСуммыНаличнымиПД"}, VT_I4, true, nullptr},  // 199
    {{u"Summ1NameFont", u"ШрифтНаличнымиПД"}, VT_I4, true, nullptr},  // 200
    {{u"Summ1NameOffSet", u"СмещениеНаличнымиПД"}, VT_I4, true, nullptr},  // 201
    {{u"Summ1OffSet", u"СмещениеСуммыНаличнымиПД"}, VT_I4, true, nullptr},  // 202
    {{u"Summ1StringNumber", u"НомерСтрокиНаличныеПД"}, VT_I4, true, nullptr},  // 203
    {{u"Summ1SymbolNumber", u"КоличествоСимволовСуммы-НаличныхПД"}, VT_I4, true, nullptr},  // 204
    {{u"Summ2", u"Сумма2"}, VT_R8, true, DoubleMember<&TK530KZ1C::Summ2>},  // 205
    {{u"Summ2Font", u"ШрифтСуммыТипаОплаты2ПД"}, VT_I4, true, nullptr},  // 206
    {{u"Summ2NameFont", u"ШрифтНазванияТипаОплаты2ПД"}, VT_I4, true, nullptr},  // 207
    {{u"Summ2NameOffSet", u"СмещениеНазванияТипаОплаты2ПД"}, VT_I4, true, nullptr},  // 208
    {{u"Summ2OffSet", u"СмещениеСуммыТипаОплаты2ПД"}, VT_I4, true, nullptr},  // 209
    {{u"Summ2StringNumber", u"НомерСтрокиТипаОплаты2ПД"}, VT_I4, true, nullptr},  // 210
    {{u"Summ2SymbolNumber", u"КоличСимвСуммыТипаОплаты2ПД"}, VT_I4, true, nullptr},  // 211
    {{u"Summ3", u"Сумма3"}, VT_R8, true, DoubleMember<&TK530KZ1C::Summ3>},  // 212
    {{u"Summ3Font", u"ШрифтСуммыТипаОплаты3ПД"}, VT_I4, true, nullptr},  // 213
    {{u"Summ3NameFont", u"ШрифтНазванияТипаОплаты3ПД"}, VT_I4, true, nullptr},  // 214
    {{u"Summ3NameOffSet", u"СмещениеНазванияТипаОплаты3ПД"}, VT_I4, true, nullptr},  // 215
    {{u"Summ3OffSet", u"СмещениеСуммыТипаОплаты3ПД"}, VT_I4, true, nullptr},  // 216
    {{u"Summ3StringNumber", u"НомерСтрокиТипаОплаты3ПД"}, VT_I4, true, nullptr},  // 217
    {{u"Summ3SymbolNumber", u"КоличСимвСуммыТипаОплаты3ПД"}, VT_I4, true, nullptr},  // 218
    {{u"Summ4", u"Сумма4"}, VT_R8, true, DoubleMember<&TK530KZ1C::Summ4>},  // 219
    {{u"Summ4Font", u"ШрифтСуммыТипаОплаты4ПД"}, VT_I4, true, nullptr},  // 220
    {{u"Summ4NameFont", u"ШрифтНазванияТипаОплаты4ПД"}, VT_I4, true, nullptr},  // 221
    {{u"Summ4NameOffSet", u"СмещениеНазванияТипаОплаты4ПД"}, VT_I4, true, nullptr},  // 222
    {{u"Summ4OffSet", u"СмещениеСуммыТипаОплаты4ПД"}, VT_I4, true, nullptr},  // 223
    {{u"Summ4StringNumber", u"НомерСтрокиТипаОплаты4ПД"}, VT_I4, true, nullptr},  // 224
    {{u"Summ4SymbolNumber", u"КоличСимвСуммыТипаОплаты4ПД"}, VT_I4, true, nullptr},  // 225
    {{u"SummFont", u"ШрифтСуммыПД"}, VT_I4, true, nullptr},  // 226
    {{u"SummOffSet", u"СмещениеПоляСуммыПД"}, VT_I4, true, nullptr},  // 227
    {{u"SummStringNumber", u"НомерСтрокиСуммыПД"}, VT_I4, true, nullptr},  // 228
    {{u"SummSymbolNumber", u"ЧислоСимволовВПолеСуммыПД"}, VT_I4, true, nullptr},  // 229
    {{u"TableName", u"НазваниеТаблицы"}, VT_BSTR, false, nullptr},  // 230
    {{u"TableNumber", u"НомерТаблицы"}, VT_I4, true, nullptr},  // 231
    {{u"Tax1", u"Налог1"}, VT_R8, true, DoubleMember<&TK530KZ1C::Tax1>},  // 232
    {{u"Tax1NameFont", u"ШрифтНазванияНалогаАПД"}, VT_I4, true, nullptr},  // 233
    {{u"Tax1NameOffSet", u"СмещениеНазванияНалогаАПД"}, VT_I4, true, nullptr},  // 234
    {{u"Tax1NameSymbolNumber", u"КоличСимвНазванияНалогаАПД"}, VT_I4, true, nullptr},  // 235
    {{u"Tax1RateFont", u"ШрифтСтавкиНалогаАПД"}, VT_I4, true, nullptr},  // 236
    {{u"Tax1RateOffSet", u"СмещениеСтавкиНалогаАПД"}, VT_I4, true, nullptr},  // 237
    {{u"Tax1RateSymbolNumber", u"КоличСимвСтавкиНалогаАПД"}, VT_I4, true, nullptr},  // 238
    {{u"Tax1SumFont", u"ШрифтСуммыНалогаАПД"}, VT_I4, true, nullptr},  // 239
    {{u"Tax1SumOffSet", u"СмещениеСуммыНалогаАПД"}, VT_I4, true, nullptr},  // 240
    {{u"Tax1SumStringNumber", u"НомерСтрокиСуммыНалогаАПД"}, VT_BSTR, true, nullptr},  // 241
    {{u"Tax1SumSymbolNumber", u"КоличСимвСуммыНалогаАПД"}, VT_I4, true, nullptr},  // 242
    {{u"Tax1TurnoverFont", u"ШрифтОборотаНалогаАПД"}, VT_I4, true, nullptr},  // 243
    {{u"Tax1TurnoverOffSet", u"СмещениеОборотаНалогаБПД"}, VT_I4, true, nullptr},  // 244
    {{u"Tax1TurnoverStringNumber", u"НомерСтрокиОборотаНалогаАПД"}, VT_I4, true, nullptr},  // 245
    {{u"Tax1TurnoverSymbolNumber", u"КоличСимвОборотаНалогаАПД"}, VT_I4, true, nullptr},  // 246
    {{u"Tax2", u"Налог2"}, VT_R8, true, DoubleMember<&TK530KZ1C::Tax2>},  // 247
    {{u"Tax2NameFont", u"ШрифтНазванияНалогаБПД"}, VT_I4, true, nullptr},  // 248
    {{u"Tax2NameOffSet", u"СмещениеНазванияНалогаБПД"}, VT_I4, true, nullptr},  // 249
    {{u"Tax2NameSymbolNumber", u"КоличСимвНазванияНалогаБПД"}, VT_I4, true, nullptr},  // 250
    {{u"Tax2RateFont", u"ШрифтСтавкиНалогаБПД"}, VT_I4, true, nullptr},  // 251
    {{u"Tax2RateOffSet", u"СмещениеСтавкиНалогаАПД"}, VT_I4, true, nullptr},  // 252
    {{u"Tax2RateSymbolNumber", u"КоличСимвСтавкиНалогаБПД"}, VT_I4, true, nullptr},  // 253
    {{u"Tax2SumFont", u"ШрифтСуммыНалогаБПД"}, VT_I4, true, nullptr},  // 254
    {{u"Tax2SumOffSet", u"СмещениеСуммыНалогаБПД"}, VT_I4, true, nullptr},  // 255
    {{u"Tax2SumStringNumber", u"НомерСтрокиСуммыНалогаБПД"}, VT_I4, true, nullptr},  // 256
    {{u"Tax2SumSymbolNumber", u"КоличСимвСуммыНалогаБПД"}, VT_I4, true, nullptr},  // 257
    {{u"Tax2TurnoverFont", u"ШрифтОборотаНалогаБПД"}, VT_I4, true, nullptr},  // 258
    {{u"Tax2TurnoverOffSet", u"СмещениеОборотаНалогаБПД"}, VT_I4, true, nullptr},  // 259
    {{u"Tax2TurnoverStringNumber", u"НомерСтрокиОборотаНалогаБПД"}, VT_I4, true, nullptr},  // 260
    {{u"Tax2TurnoverSymbolNumber", u"КоличСимвОборотаНалогаБПД"}, VT_I4, true, nullptr},  // 261
    {{u"Tax3", u"Налог3"}, VT_R8, true, DoubleMember<&TK530KZ1C::Tax3>},  // 262
    {{u"Tax3NameFont", u"ШрифтНазванияНалогаВПД"}, VT_I4, true, nullptr},  // 263
    {{u"Tax3NameOffSet", u"СмещениеНазванияНалогаВПД"}, VT_I4, true, nullptr},  // 264
    {{u"Tax3NameSymbolNumber", u"КоличСимвНазванияНалогаВПД"}, VT_I4, true, nullptr},  // 265
    {{u"Tax3RateFont", u"ШрифтСтавкиНалогаВПД"}, VT_I4, true, nullptr},  // 266
    {{u"Tax3RateOffSet", u"СмещениеСтавкиНалогаВПД"}, VT_I4, true, nullptr},  // 267
    {{u"Tax3RateSymbolNumber", u"КоличСимвСтавкиНалогаВПД"}, VT_I4, true, nullptr},  // 268
    {{u"Tax3SumFont", u"ШрифтСуммыНалогаВПД"}, VT_I4, true, nullptr},  // 269
    {{u"Tax3SumOffSet", u"СмещениеСуммыНалогаВПД"}, VT_I4, true, nullptr},  // 270
    {{u"Tax3SumStringNumber", u"НомерСтрокиСуммыНалогаВПД"}, VT_I4, true, nullptr},  // 271
    {{u"Tax3SumSymbolNumber", u"КоличСимвСуммыНалогаВПД"}, VT_I4, true, nullptr},  // 272
    {{u"Tax3TurnoverFont", u"ШрифтОборотаНалогаВПД"}, VT_I4, true, nullptr},  // 273
    {{u"Tax3TurnoverOffSet", u"СмещениеОборотаНалогаВПД"}, VT_I4, true, nullptr},  // 274
    {{u"Tax3TurnoverStringNumber", u"НомерСтрокиОборотаНалогаВПД"}, VT_I4, true, nullptr},  // 275
    {{u"Tax3TurnoverSymbolNumber", u"КоличСимвОборотаНалогаВПД"}, VT_I4, true, nullptr},  // 276
    {{u"Tax4", u"Налог4"}, VT_R8, true, DoubleMember<&TK530KZ1C::Tax4>},  // 277
    {{u"Tax4NameFont", u"ШрифтНазванияНалогаГПД"}, VT_I4, true, nullptr},  // 278
    {{u"Tax4NameOffSet", u"СмещениеНазванияНалогаГПД"}, VT_I4, true, nullptr},  // 279
    {{u"Tax4NameSymbolNumber", u"КоличСимвНазванияНалогаГПД"}, VT_I4, true, nullptr},  // 280
    {{u"Tax4RateFont", u"ШрифтСтавкиНалогаГПД"}, VT_I4, true, nullptr},  // 281
    {{u"Tax4RateOffSet", u"СмещениеСтавкиНалогаГПД"}, VT_I4, true, nullptr},  // 282
    {{u"Tax4RateSymbolNumber", u"КоличСимвСтавкиНалогаГПД"}, VT_I4, true, nullptr},  // 283
    {{u"Tax4SumFont", u"ШрифтСуммыНалогаГПД"}, VT_I4, true, nullptr},  // 284
    {{u"Tax4SumOffSet", u"СмещениеСуммыНалогаГПД"}, VT_I4, true, nullptr},  // 285
    {{u"Tax4SumStringNumber", u"НомерСтрокиСуммыНалогаГПД"}, VT_I4, true, nullptr},  // 286
    {{u"Tax4SumSymbolNumber", u"КоличСимвСуммыНалогаГПД"}, VT_I4, true, nullptr},  // 287
    {{u"Tax4TurnoverFont", u"ШрифтОборотаНалогаГПД"}, VT_I4, true, nullptr},  // 288
    {{u"Tax4TurnoverOffSet", u"СмещениеОборотаНалогаГПД"}, VT_I4, true, nullptr},  // 289
    {{u"Tax4TurnoverStringNumber", u"НомерСтрокиОборотаНалогаГПД"}, VT_I4, true, nullptr},  // 290
    {{u"Tax4TurnoverSymbolNumber", u"КоличСимвОборотаНалогаГПД"}, VT_I4, true, nullptr},  // 291
    {{u"TestNumber", u"НомерТеста"}, VT_I4, false, nullptr},  // 292
    {{u"TextFont", u"ШрифтТекстаПД"}, VT_I4, true, nullptr},  // 293
    {{u"TextOffSet", u"СмещениеТекстПоляПД"}, VT_I4, true, nullptr},  // 294
    {{u"TextStringNumber", u"НомерТекстовойСтрокиПД"}, VT_I4, true, nullptr},  // 295
    {{u"TextSymbolNumber", u"КоличествоСимволовВТекстСтрокеПД"}, VT_I4, true, nullptr},  // 296
    {{u"Time", u"Время"}, VT_BSTR, true, TextMember<&TK530KZ1C::Time>},  // 297
    {{u"Timeout", u"ТаймаутПриемаБайта"}, VT_I4, true, nullptr},  // 298
    {{u"TimeStr", u"ВремяСтрока"}, VT_BSTR, true, nullptr},  // 299
    {{u"TotalFont", u"ШрифтИтогаПД"}, VT_I4, true, nullptr},  // 300
    {{u"TotalOffSet", u"СмещениеИтогаПД"}, VT_I4, true, nullptr},  // 301
    {{u"TotalStringNumber", u"НомерСтрокиИтогаПД"}, VT_I4, true, nullptr},  // 302
    {{u"TotalSumFont", u"ШрифтСуммыИтогаПД"}, VT_I4, true, nullptr},  // 303
    {{u"TotalSumOffSet", u"СмещениеСуммыИтогаПД"}, VT_I4, true, nullptr},  // 304
    {{u"TotalSymbolNumber", u"КоличествоСимволовСуммыИтогаПД"}, VT_I4, true, nullptr},  // 305
    {{u"TransferBytes", u"ПосылаемыеБайты"}, VT_BSTR, true, nullptr},  // 306
    {{u"TRKNumber", u"НомерТРК"}, VT_I4, true, nullptr},  // 307
    {{u"TypeOfLastEntryFM", u"ТипПоследнейЗаписиФП"}, VT_BOOL, false, nullptr},  // 308
    {{u"TypeOfSumOfEntriesFM", u"ТипСуммыЗаписейФП"}, VT_BOOL, true, nullptr},  // 309
    {{u"UCodePage", u"УКодоваяСтраница"}, VT_I4, false, nullptr},  // 310
    {{u"UDescription", u"УОписаниеУстройства"}, VT_BSTR, false, nullptr},  // 311
    {{u"UMajorProtocolVersion", u"УВерсияПротокола"}, VT_I4, false, nullptr},  // 312
    {{u"UMajorType", u"УТипУстройства"}, VT_I4, false, nullptr},  // 313
    {{u"UMinorProtocolVersion", u"УПодверсияПротокола"}, VT_I4, false, nullptr},  // 314
    {{u"UMinorType", u"УПодтипУстройства"}, VT_I4, false, nullptr},  // 315
    {{u"UModel", u"УМодельУстройства"}, VT_I4, false, nullptr},  // 316
    {{u"UseJournalRibbon", u"ИспользоватьОперационныйЖурнал"}, VT_BOOL, true, BoolMember<&TK530KZ1C::UseJournalRibbon>},  // 317
    {{u"UseReceiptRibbon", u"ИспользоватьЧековуюЛенту"}, VT_BOOL, true, BoolMember<&TK530KZ1C::UseReceiptRibbon>},  // 318
    {{u"UseSlipDocument", u"ИспользоватьПодкладнойДокумент"}, VT_BOOL, true, nullptr},  // 319
    {{u"ValueOfFieldInteger", u"ЗначениеПоляЦелое"}, VT_I4, true, nullptr},  // 320
    {{u"ValueOfFieldString", u"ЗначениеПоляСтрока"}, VT_BSTR, true, nullptr},  // 321
    {{u"Absolute", u"Абсолютное"}, VT_BOOL, true, BoolMember<&TK530KZ1C::Absolute>},  // 322
    {{u"Discount", u"Скидка"}, VT_R8, true, DoubleMember<&TK530KZ1C::Discount>},  // 323
    {{u"CashIn", u"КэшИн"}, VT_R8, false, DoubleGetter<&TK530KZ1C::GetCashIn>},  // 324
    {{u"CashOut", u"КэшАут"}, VT_R8, false, DoubleGetter<&TK530KZ1C::GetCashOut>},  // 325
    {{u"CashSum", u"КэшСумма"}, VT_R8, false, DoubleGetter<&TK530KZ1C::GetCashSum>},  // 326
    {{u"PayMode", u"ТипОплаты"}, VT_BSTR, true, TextMember<&TK530KZ1C::PayMode>},  // 327
    {{u"LDComputerName", u"ИмяКомпьютераЛУ"}, VT_BSTR, true, TextMember<&TK530KZ1C::LDComputerName>},  // 328
    {{u"LDTimeOut", u"ТаймАутЛУ"}, VT_I4, true, IntMember<&TK530KZ1C::LDTimeOut>},  // 329
    {{u"LDFrType", u"ТипФРЛУ"}, VT_BSTR, true, TextMember<&TK530KZ1C::LDFrType>},  // 330
    {{u"PortLocked", u"ПортЗаблокирован"}, VT_BOOL, false, nullptr},  // 331
    {{u"RNN", u"РНН"}, VT_BSTR, true, TextMember<&TK530KZ1C::RNN>},  // 332
    {{u"FrType", u"ТипФР"}, VT_BSTR, true, TextMember<&TK530KZ1C::FrType>},  // 333
    {{u"SessionSec", u"СекундаСмены"}, VT_I4, false, IntGetter<&TK530KZ1C::GetSessionSec>},  // 334
    {{u"Summ5", u"Сумма5"}, VT_R8, true, DoubleMember<&TK530KZ1C::Summ5>},  // 335
    {{u"Summ6", u"Сумма6"}, VT_R8, true, DoubleMember<&TK530KZ1C::Summ6>},  // 336
    {{u"Summ7", u"Сумма7"}, VT_R8, true, DoubleMember<&TK530KZ1C::Summ7>},  // 337
    {{u"Summ8", u"Сумма8"}, VT_R8, true, DoubleMember<&TK530KZ1C::Summ8>},  // 338
    {{u"Tax5", u"Налог5"}, VT_R8, true, DoubleMember<&TK530KZ1C::Tax5>},  // 339
    {{u"OpenCheck", u"ЧекОткрыт"}, VT_BOOL, false, BoolMember<&TK530KZ1C::OpenCheck>},  // 340
    {{u"Items", u"Значений"}, VT_I4, true, IntMember<&TK530KZ1C::Items>},  // 341
    {{u"Amount", u"Итог"}, VT_R8, true, DoubleMember<&TK530KZ1C::Amount>},  // 342
    {{u"Tender", u"Предложение"}, VT_R8, true, DoubleMember<&TK530KZ1C::Tender>},  // 343
    {{u"StringHead", u"СтрокаЗаголовок"}, VT_BSTR, true, TextMember<&TK530KZ1C::StringHead>},  // 344
    {{u"StringTail", u"СтрокаКонец"}, VT_BSTR, true, TextMember<&TK530KZ1C::StringTail>},  // 345
    {{u"StringNumber", u"НомерСтроки"}, VT_I4, true, IntMember<&TK530KZ1C::StringNumber>},  // 346
};
// clang-format on

}  // namespace

// The span has the fixed extent kPropertyCount and views the static table itself, so it stays
// valid for the whole program and a row's index is its place in kRows. Because kRows is sized by
// kPropertyCount, one initialiser too many fails to compile.
std::span<const PropertyRow, kPropertyCount> PropertyRows() { return kRows; }

// The name pairs of all rows in table order, so PropertyNames()[i] names row i and the i-th entry
// that BuildPropertyList adds. Duplicates are kept as they are: rows 244 and 259 both carry
// СмещениеОборотаНалогаБПД, and rows 237 and 252 both carry СмещениеСтавкиНалогаАПД, so a scan of
// this vector from the front meets the lower index first.
const std::vector<NamePair>& PropertyNames()
{
    // A lambda, invoked at once, fills the vector on the first call. C++ initialises a
    // function-local static exactly once, even when the first calls come at the same time, and
    // every call returns a reference to that same vector.
    static const std::vector<NamePair> names = [] {
        std::vector<NamePair> all;
        // Each NamePair is copied out of its row, so the vector has exactly one element per row of
        // kRows, 347 in all.
        for (const PropertyRow& row : kRows) all.push_back(row.names);
        return all;
    }();
    return names;
}

// Adds one entry per row, in table order, each bound to this device. Member rows keep addresses
// inside device, and getter and setter rows call through device as owner, so device must outlive
// the list's entries. Rows 2 and 14 take their addresses in the object that d.port points to, so
// d.port must be set when this runs, and that object must outlive the entries as well.
std::unique_ptr<PropertyList> BuildPropertyList(TK530KZ1C& device)
{
    // The list is held by a unique_ptr from the start, so if any later step throws, the list is
    // freed as the exception leaves.
    auto list = std::make_unique<PropertyList>(kPropertyListStep, true);
    for (const PropertyRow& row : kRows) {
        // The owner is &device; Get and Set call every getter and setter on it.
        auto entry = std::make_unique<PropertyEntry>(&device);
        entry->englishName = row.names.english;
        entry->russianName = row.names.russian;
        // Only writable and type come from the row, so readable keeps its default, true, for every
        // entry. Example: row 1, BatteryVoltage, is marked false in the table and comes out
        // readable but not writable.
        entry->writable = row.writable;
        entry->type = row.type;
        // A row whose binder is nullptr leaves every binding empty. Get then yields VT_I4 0, a
        // BSTR made from empty text, or VT_R8 0.0, depending on the type, and VT_I4 0 for a
        // VT_BOOL row. Set returns true and changes nothing. Example: row 4, ChangeFont, reads 0
        // whatever was written to it.
        if (row.bind) row.bind(*entry, device);
        // add receives the raw pointer while the unique_ptr still owns the entry, so if add
        // throws, the entry is deleted instead of lost.
        list->add(entry.get());
        // Ownership is given up only after add has returned. From here on, only the pointer that
        // add received refers to the entry, and this function never frees it.
        entry.release();
    }
    // The caller owns the list, whose entries stand in row order, 0 to 346.
    return list;
}
