#pragma once

#include <string_view>

// The operator password built into the driver: the annulment, cash and operator-name commands
// send it whatever password the caller holds.
inline constexpr std::string_view kFixedOperatorPassword = "6284";
