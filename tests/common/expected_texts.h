#pragma once
// Result texts as the printer's documentation words them, written out here so that no test
// takes its expected text from the code under test; and an encoder to Windows-1251 of its own.
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

inline const std::map<int32_t, std::u16string>& ExpectedResultTexts()
{
    static const std::map<int32_t, std::u16string> texts = {
        {0, u"OK"},
        {4, u"Синтаксическая ошибка в полученных данных!"},
        {5, u"Нет запрошенных данных!"},
        {6, u"Недопустимые данные команды!"},
        {7, u"Программные переключатели не прочитаны из ФП!"},
        {78, u"Смена превысила 24 часа!"},
        {103, u"Нет связи с ФП!"},
        {192, u"Таймер не установлен!"},
        {500, u"Печатающее устройство неисправно!"},
        {501, u"Неправильный код полученной команды!"},
        {502, u"После включения принтера обнаружены нарушения данных в ОЗУ!"},
        {503, u"Батарея разряжена (Таймер реального времени в состоянии RESET)!"},
        {504, u"ОЗУ обнулено!"},
        {505, u"Команда не может быть выполнена в данном фискальном режиме!"},
        {506, u"Ошибка записи в фискальную память!"},
        {507, u"Фискальная память заполнена!"},
        {508, u"Закончилась лента!"},
        {509, u"Уже открыт фискальный чек или чек возврата!"},
        {510, u"Крышка принтера открыта!"},
        {511, u"Не возможно закрыть чек доплатите денег!"},
        {512, u"Не используется!"},
        {513, u"Проведено максимальное количество перерегистраций!"},
        {514, u"Не установлен заводской номер (фискализация) или не верный пароль налогового инспектора "
              u"(перерегистрация)!"},
        {515, u"Некорректный заводской номер!"},
        {516, u"Открыт фискальный или нефискальный чек!"},
        {517, u"Отпечатаны фискальные чеки после Z-отчета. Необходимо снять Z-отчет!"},
        {518, u"Не установлены ставки НДС!"},
        {519, u"Не включена ни одна группа НДС!"},
        {520, u"Не установлены дата и время или фискальная память в режиме \"ТОЛЬКО ДЛЯ ЧТЕНИЯ\"!"},
    };
    return texts;
}

inline const std::u16string kExpectedUnknownCodeText = u"Нет описания ошибки!";

// ASCII and the Cyrillic letters А..я, Ё, ё to Windows-1251; anything else is a test fault.
inline std::string ExpectedCp1251(std::u16string_view text)
{
    std::string bytes;
    for (char16_t c : text) {
        if (c < 0x80)
            bytes += static_cast<char>(c);
        else if (c >= u'А' && c <= u'я')
            bytes += static_cast<char>(0xC0 + (c - u'А'));
        else if (c == u'Ё')
            bytes += '\xA8';
        else if (c == u'ё')
            bytes += '\xB8';
        else
            throw std::invalid_argument("character outside the test encoder");
    }
    return bytes;
}

// The cp1251 text of a result code.
inline std::string ExpectedText(int32_t code) { return ExpectedCp1251(ExpectedResultTexts().at(code)); }
