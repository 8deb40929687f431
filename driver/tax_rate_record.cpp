/*
 * Converts between the printer's comma-separated tax-rate record and TaxRateRecord. Parsing
 * consumes the reply field by field with TakeToken, and building writes the same field order.
 */
#include "tax_rate_record.h"

#include "field_text.h"
#include "number_text.h"
#include "text_fields.h"

TaxRateRecord ParseTaxRateRecord(std::string reply, bool withRounding)
{
    TaxRateRecord record;
    record.decimals = TakeToken(reply, ',');
    if (withRounding) record.rounding = TakeToken(reply, ',');
    const std::string flags = TakeToken(reply, ',');
    for (std::size_t group = 0; group < record.enabled.size(); ++group)
        record.enabled[group] = group < flags.size() && flags[group] == '1';
    // Only the first three rates are taken as tokens; the remainder, commas included, becomes the
    // fourth.
    for (std::size_t group = 0; group + 1 < record.rates.size(); ++group) record.rates[group] = TakeToken(reply, ',');
    record.rates.back() = reply;
    return record;
}

std::string TaxRateData(int decimals, const std::string& rounding, const std::array<std::string, 4>& rates,
                        bool withRounding)
{
    std::string data = IntToStr(decimals) + ",";
    if (withRounding) data += FieldText(rounding, FieldSyntax::CommaSeparated) + ",";
    // The record has a fixed number of fields: a ',' inside a rate would shift the others.
    std::array<std::string, 4> safe;
    for (std::size_t group = 0; group < rates.size(); ++group)
        safe[group] = FieldText(rates[group], FieldSyntax::CommaSeparated);
    // The flags follow the made-safe rates, e.g. rates {"12","","",""} give "1000" then ",12,,,".
    for (const auto& rate : safe) data += rate.empty() ? '0' : '1';
    for (const auto& rate : safe) data += "," + rate;
    return data;
}
