#pragma once
// Serial number, taxpayer numbers RNN and RNM, fiscalisation and re-registration.
// Fiscalisation answers "0" when done and "2".."9" with the reason of a refusal (the
// not-allowed flag is raised with them); fiscalising a fiscal printer is not allowed at all.
#include "command_table.h"

namespace emu {

void RegisterFiscalizationCommands(CommandTable& table);

}  // namespace emu
