// The main test form: the receipts group GroupBox3 of tshChecks (GroupBox4 with rbTaxA..E is in it).
#include "tfrm_vexo_test.h"

void TfrmVexoTest::BuildReceiptsTab() { }
