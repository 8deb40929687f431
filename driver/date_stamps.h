#pragma once

#include <ctime>
#include <string>

// Stamps of the device log: the file name's date and each line's time.

// Today's local date as DDMMYYYY.
std::string DateStamp();

// The local date and time as DD.MM.YYYY HH:MM:SS.
std::string TimeStamp();

// The same texts of a given broken-down time (tm_mon counted from 0,
// tm_year from 1900).
std::string DateStampOf(const std::tm& time);
std::string TimeStampOf(const std::tm& time);
