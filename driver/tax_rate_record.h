#pragma once

#include <array>
#include <string>

// The printer's tax-rate record: decimals [, rounding code], four enabled flags (groups А, Б,
// В, Г), four rate texts. The rounding code travels only on TK650 models.
struct TaxRateRecord {
    std::string decimals;
    std::string rounding;
    std::array<bool, 4> enabled{};
    std::array<std::string, 4> rates;
};

// A missing field reads as empty; a flag field shorter than four characters leaves the
// missing groups disabled; the last rate runs to the end of the reply.
TaxRateRecord ParseTaxRateRecord(std::string reply, bool withRounding);

// The data that programs the record: a group is enabled exactly when its rate is not empty.
// Caller texts are made safe for the record's ','-separated fields.
std::string TaxRateData(int decimals, const std::string& rounding, const std::array<std::string, 4>& rates,
                        bool withRounding);
