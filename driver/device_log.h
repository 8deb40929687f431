#pragma once

#include <string>

// Appends one line "[DD.MM.YYYY HH:MM:SS] message" to <log folder>/<namePart>_<DDMMYYYY>.log.
// The log folder is $FISCAL_LOG_DIR when that variable is set, else "logs" beside the program.
// Never makes the caller fail: an unwritable file is skipped.
bool WriteDeviceLog(std::string namePart, std::string message);

// The folder the log files go to, with a trailing separator.
std::string DeviceLogDirectory();

// The file a day's lines of namePart go to; date as DDMMYYYY.
std::string DeviceLogPath(const std::string& namePart, const std::string& date);

// namePart with every character that could leave the log folder or that file systems
// refuse replaced by '_', so that printer-reported texts cannot choose where the log goes.
std::string SafeLogNamePart(const std::string& namePart);
