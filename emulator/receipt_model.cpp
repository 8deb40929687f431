/*
 * Implements the helpers that the receipt, sale, service-receipt and cash commands share. Number
 * and amount parsing throws std::invalid_argument on bad text. Tax-group and payment-type letters
 * are mapped to indices, and operator passwords are checked. The shift is opened on demand and
 * checked for expiry. PrintReceiptLine keeps each fiscal line in the open receipt and also sends
 * it to the tape. SpreadOverTaxGroups distributes a whole-receipt adjustment across the receipt's
 * group sums.
 */
#include "receipt_model.h"

#include <algorithm>
#include <stdexcept>

#include "data_fields.h"
#include "decimal_text.h"
#include "printing.h"
#include "tape_text.h"

namespace emu {

namespace {

constexpr char kFirstTaxLetter = '\xC0';  // А
// A letter's position in this string is its payment type index. PaymentTypeName treats indices
// 0..3 as fixed names and 4 onward as programmable slots.
constexpr std::string_view kPaymentLetters = "PNCDIJKL";
constexpr std::int64_t kMaxShiftSeconds = 24 * 60 * 60;

}  // namespace

Reply SumOverflow() { return Reply{{}, {kFlagSumOverflow, kFlagNotAllowedInMode}}; }

int ParseNumber(std::string_view text)
{
    const std::optional<int> value = ParseWholeNumber(text);
    if (!value) throw std::invalid_argument("not a whole number");
    return *value;
}

Amount ParseAmount(const PrinterState& state, std::string_view text)
{
    return ParseFixed(text, state.taxRates.decimals);
}

std::optional<int> TaxGroupOfLetter(char letter)
{
    // Both bytes are cast to unsigned so that cp1251 letters at or above 0x80 stay positive. For
    // example, 0xC2 gives group 2, while any ASCII letter gives a negative value and is rejected.
    const int group = static_cast<unsigned char>(letter) - static_cast<unsigned char>(kFirstTaxLetter);
    if (group < 0 || group >= kTaxGroupCount) return std::nullopt;
    return group;
}

char TaxGroupLetter(int group) { return static_cast<char>(static_cast<unsigned char>(kFirstTaxLetter) + group); }

bool TaxGroupEnabled(const PrinterState& state, int group)
{
    // Groups past the end of the enabled list count as enabled.
    return group >= static_cast<int>(state.taxRates.enabled.size()) || state.taxRates.enabled[group];
}

std::optional<int> PaymentTypeOfLetter(char letter)
{
    const std::size_t index = kPaymentLetters.find(letter);
    if (index == std::string_view::npos) return std::nullopt;
    return static_cast<int>(index);
}

std::string PaymentTypeName(const PrinterState& state, int type)
{
    static const std::string names[] = {Cp1251("НАЛИЧНЫМИ"), Cp1251("КРЕДИТ"), Cp1251("ПЛАТ. КАРТОЙ"),
                                        Cp1251("ДОП. ОПЛАТА")};
    if (type < 4) return names[type];
    // Type 4 reads paymentNames[0], and so on. A blank programmed name falls back to a generic
    // label followed by the type's letter.
    const std::string& programmed = state.masterData.paymentNames[type - 4];
    return programmed.empty() ? Cp1251("ОПЛАТА ") + std::string(1, kPaymentLetters[type]) : programmed;
}

bool OperatorPasswordMatches(const PrinterState& state, int operatorCode, const std::string& password)
{
    if (operatorCode < 1 || operatorCode > kOperatorCount) return false;
    return state.masterData.operators[operatorCode - 1].password == password;
}

void OpenShiftIfNeeded(PrinterState& state)
{
    if (!state.shift.start) state.shift.start = state.clock.Now();
}

bool ShiftExpired(const PrinterState& state) { return SecondsSinceShiftStart(state) > kMaxShiftSeconds; }

void PrintReceiptLine(PrinterState& state, std::string line)
{
    // The copy is stored before the original is moved to the printer, so the receipt and the tape
    // get the same text.
    state.receipt.lines.push_back(line);
    PrintLine(state, std::move(line));
}

void SpreadOverTaxGroups(TaxGroupSums& groups, Amount amount)
{
    Amount base = 0;
    for (Amount sum : groups) base += sum;
    if (base == 0) {
        groups[0] += amount;
        return;
    }
    // Groups {600,0,400,0,0} with amount -100: base is 1000 and last is 2. Group 0 gets
    // ScaleRounded(-100,600,1000) = -60 and group 1 gets 0. Group 2 gets -100 - (-60) = -40, so
    // the shares always add up to exactly amount.
    int last = 0;
    for (int g = 0; g < kTaxGroupCount; ++g)
        if (groups[g] != 0) last = g;
    Amount spread = 0;
    for (int g = 0; g < last; ++g) {
        const Amount share = ScaleRounded(amount, groups[g], base);
        groups[g] += share;
        spread += share;
    }
    groups[last] += amount - spread;
}

}  // namespace emu
