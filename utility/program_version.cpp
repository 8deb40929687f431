/*
 * Returns the program's file version: read from the executable on Windows, otherwise the build's
 * VEXO_FILE_VERSION.
 */
#include "program_version.h"

#ifdef _WIN32
#include "platform/version_value.h"
#include "qt_text.h"

#include <QCoreApplication>
#endif

QString ProgramFileVersion()
{
#ifdef _WIN32
    return FromCp1251(ReadVersionValue(ToCp1251(QCoreApplication::applicationFilePath()), "FileVersion"));
#else
    return QStringLiteral(VEXO_FILE_VERSION);
#endif
}
