#pragma once
// Operators (password, name), departments (names, counters), names of the additional payment
// types, and the clock.
#include "command_table.h"

namespace emu {

void RegisterOperatorCommands(CommandTable& table);

}  // namespace emu
