#pragma once

#include <optional>
#include <string>
#include <string_view>

// Data texts of the cash command. An amount of 0 asks only for the figures and sends no data in
// every form; amounts always carry two decimals. Caller text is made safe for its field. An
// amount that is NaN or infinite gives no data at all: the command must not be sent.

// '1', the first text, ',', the fixed operator password, ',', the amount.
std::optional<std::string> CashData(std::string_view text1, double amount);
// The utility's form for TK650 models: the first text, ',', the second text, ',', the amount.
std::optional<std::string> CashDataTk650(std::string_view text1, std::string_view text2, double amount);
// The utility's form for other models: the amount, then TAB 'h' and each header line, TAB 'f'
// and each footer line (lines split at LF, at most 48 characters each).
std::optional<std::string> CashDataWithLines(double amount, const std::u16string& headerLines,
                                             const std::u16string& footerLines);

// The cash reply: exit code, cash in the drawer, cash-in total, cash-out total.
struct CashFigures {
    std::string exitCode;
    double cashSum = 0;
    double cashInTotal = 0;
    double cashOutTotal = 0;
};
CashFigures ReadCashReply(std::string reply, float multiplier);
