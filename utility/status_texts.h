#pragma once
// The texts of the 48 status flags (flag = 8 x byte + bit), one set per form: the main test
// form marks the error flags with '#' and '*', the tax-inspector form describes the journal
// and the switches.
#include <QString>

enum class StatusTextSet { TestForm, TaxForm };

inline constexpr int kStatusFlagCount = 48;

// The text of flag 0..47 in the given set.
QString StatusFlagText(StatusTextSet set, int flag);
