// The main test form: the receipt header, footer and print options (LayoutGroup of tshChecks holds Memo1, Memo2 and the
// option boxes).
#include "tfrm_vexo_test.h"

void TfrmVexoTest::BuildLayoutOptions() { }
