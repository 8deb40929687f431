/*
 * Saves a widget's grabbed image as a PNG into the screenshot folder, creating the folder first.
 */
#include "screenshot.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

bool SaveScreenshot(QWidget& widget, const QString& name)
{
    const QDir folder(QStringLiteral(VEXO_SCREENSHOT_DIR));
    if (!folder.mkpath(QStringLiteral("."))) return false;
    widget.ensurePolished();
    return widget.grab().save(folder.filePath(name + QStringLiteral(".png")), "PNG");
}
