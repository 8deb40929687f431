// The main test form: the operator group GroupBox6 and the sections group GroupBox16 of the first tab.
#include "tfrm_vexo_test.h"

void TfrmVexoTest::BuildOperatorsGroup() { }
