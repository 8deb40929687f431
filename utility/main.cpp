// Vexo: the service and test utility of the fiscal printer.
#include "program_entry.h"

int main(int argc, char** argv) { return ProgramEntry(argc, argv); }
