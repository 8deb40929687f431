// The main test form: the reports tab tshReports (GroupBox13 with DateTimePicker5 and 6 stands at row 0, column 0).
#include "tfrm_vexo_test.h"

void TfrmVexoTest::BuildReportsTab() { }
