#include "log_view.h"

#include "date_stamps.h"
#include "device_log.h"
#include "qt_text.h"
#include "tk530kz.h"

#include <QPlainTextEdit>
#include <fstream>
#include <iterator>
#include <QTextCursor>

std::string TodayLogPath(const TK530KZ& device)
{
    return DeviceLogPath(device.modelName + "_" + device.serialNumber, DateStamp());
}

bool ShowLogFile(QPlainTextEdit* memo, const std::string& path)
{
    // The path is the driver's bytes: it may hold Windows-1251 letters of the model name.
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    QString text = FromCp1251(std::string(std::istreambuf_iterator<char>(file), {}));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A file that ends with a line break ends the last line; the caret goes to the line after.
    memo->setPlainText(text);
    memo->moveCursor(QTextCursor::End);
    memo->ensureCursorVisible();
    return true;
}
