/*
 * Reads and writes the tax-rate record of command 'S'. A write parses every field into a copy of
 * the current rates, then refuses if a document is open, if receipts were printed since the last Z
 * report, or if printing is refused. Only after those checks does it store the copy and print the
 * new rates as a setup document. Both the reply and the read use TaxRateRecord, whose layout
 * depends on whether the model takes a rounding code.
 */
#include "tax_rate_commands.h"

#include <stdexcept>

#include "command_codes.h"
#include "decimal_text.h"
#include "setup_document.h"
#include "setup_fields.h"
#include "setup_guards.h"
#include "tape_text.h"

namespace emu {

namespace {

constexpr int kRateDecimals = 2;
constexpr Amount kMaxRate = 9999;  // 99.99 %
constexpr int kMaxAmountDecimals = 3;
// Group letters in UTF-8, indexed by group number; PrintRates passes them through Cp1251.
constexpr const char* kGroupNames[] = {"А", "Б", "В", "Г"};

bool HasRounding(const PrinterState& state) { return state.identity.modelName.find("TK650") != std::string::npos; }

// The rate is held as a whole number with two implied decimals and must lie in 0 to kMaxRate;
// anything else throws.
Amount ParseRate(const std::string& text)
{
    const Amount rate = ParseFixed(text, kRateDecimals);
    if (rate < 0 || rate > kMaxRate) throw std::invalid_argument("rate out of range");
    return rate;
}

void PrintRates(PrinterState& state)
{
    std::vector<std::string> lines{Cp1251("НАЛОГОВЫЕ СТАВКИ")};
    for (std::size_t group = 0; group < state.taxRates.rates.size(); ++group)
        lines.push_back(TapeRow(Cp1251(std::string("НДС ") + kGroupNames[group]),
                                state.taxRates.enabled[group]
                                    ? FormatFixed(state.taxRates.rates[group], kRateDecimals) + "%"
                                    : Cp1251("НЕТ")));
    lines.push_back(TapeRow(Cp1251("ДЕСЯТИЧНЫХ ЗНАКОВ"), std::to_string(state.taxRates.decimals)));
    PrintSetupDocument(state, lines);
}

Reply WriteRates(PrinterState& state, const std::string& data)
{
    const bool rounding = HasRounding(state);
    // Without rounding the data has six fields, for example "2,1010,12.00,,5.00,": decimals, four
    // enable flags and four rates. With rounding it has seven.
    const auto fields = ExpectFields(data, rounding ? 7 : 6);
    TaxRates rates = state.taxRates;
    std::size_t next = 0;
    rates.decimals = ParseNumberIn(fields[next++], 0, kMaxAmountDecimals);
    if (rounding) rates.rounding = ParseNumberIn(fields[next++], 1, 9);
    const std::string& flags = fields[next++];
    // The flags must be exactly four '0'/'1' characters, one per group in the order А, Б, В, Г.
    if (flags.size() != 4 || flags.find_first_not_of("01") != std::string::npos) return SyntaxError();
    for (std::size_t group = 0; group < 4; ++group, ++next) {
        rates.enabled[group] = flags[group] == '1';
        const std::string& text = fields[next];
        // An enabled group needs a rate. A disabled group may leave its rate empty, stored as 0,
        // or give one, which is kept.
        if (rates.enabled[group] && text.empty()) return SyntaxError();
        rates.rates[group] = text.empty() ? 0 : ParseRate(text);
    }
    // Parsing comes first, so malformed data is a syntax error even when the mode would refuse it.
    // Nothing is stored until these checks pass.
    if (AnyDocumentOpen(state) || ReceiptsSinceZReport(state)) return NotAllowedInMode();
    if (const auto refusal = PrintingRefusal(state)) return *refusal;
    rates.programmed = true;
    state.taxRates = rates;
    PrintRates(state);
    return Reply{TaxRateRecord(state), {}};
}

Reply TaxRatesCommand(PrinterState& state, const std::string& data)
{
    if (data.empty()) return Reply{TaxRateRecord(state), {}};
    return WriteRates(state, data);
}

}  // namespace

std::string TaxRateRecord(const PrinterState& state)
{
    const TaxRates& rates = state.taxRates;
    std::string record = std::to_string(rates.decimals) + ",";
    if (HasRounding(state)) record += std::to_string(rates.rounding) + ",";
    // The flags are written as one run of digits, and each rate follows its own comma, matching
    // the layout a write expects.
    for (bool on : rates.enabled) record += on ? '1' : '0';
    for (Amount rate : rates.rates) {
        record += ',';
        record += FormatFixed(rate, kRateDecimals);
    }
    return record;
}

void RegisterTaxRateCommands(CommandTable& table) { table.Register(cmd::kTaxRates, TaxRatesCommand); }

}  // namespace emu
