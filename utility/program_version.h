#pragma once
#include <QString>

// The program's file version: on Windows the "FileVersion" of its version information, else
// the version the build gave it.
QString ProgramFileVersion();
