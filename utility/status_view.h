#pragma once
// The column of 48 status labels: each label enabled when its flag is set, greyed when clear.
#include "status_texts.h"

class QScrollArea;
class StatusBits;

// The scroll box's column; every rebuild deletes what the column held before.
void BuildStatusLabels(QScrollArea* scrollBox, const StatusBits& bits, StatusTextSet set);
// Object name of the label of a flag.
QString StatusLabelName(int flag);
