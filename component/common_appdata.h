#pragma once

#include <string>

// The folder for data that every user of the machine shares (Windows: the
// common application-data folder), without a trailing separator. On POSIX
// systems it is the environment variable OLVIN_COMMON_APPDATA when set, else
// /var/lib. When the system cannot name it the result is the empty text, so
// a path built on it starts at the root folder (of the current drive on
// Windows), where an ordinary user can neither find nor write settings.
std::u16string CommonAppDataPath();
