#pragma once
// The day's device log shown in a text view, scrolled to its end.
#include <string>

class QPlainTextEdit;
class TK530KZ;

// The file the driver writes today's lines of this device to.
std::string TodayLogPath(const TK530KZ& device);
// Loads the file (Windows-1251 lines) into the memo and puts the caret after its last line;
// a missing file leaves the memo as it is. True when the file was loaded.
bool ShowLogFile(QPlainTextEdit* memo, const std::string& path);
