#pragma once
// A printer whose print head fails on the long journal copy: the journal print ("PL") is
// refused with the printer-fault flag, every other command runs as the given table has it.
#include "command_table.h"

namespace emu {

CommandTable WithJournalPrintRefused(CommandTable table);

}  // namespace emu
