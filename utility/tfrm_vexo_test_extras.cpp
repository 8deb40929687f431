// The main test form: the extras tab tshAddSetup (grid: GroupBox2 (1,0), GroupBox7 (2,0), GroupBox9 (1,1), GroupBox10
// (2,1), GroupBox11 (3,1); Button38 goes to (0,0), GroupBox8 to (0,1), the later groups to column 2).
#include "tfrm_vexo_test.h"

void TfrmVexoTest::BuildExtrasTab() { }
