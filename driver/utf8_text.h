#pragma once

#include <string>

// UTF-8, the text of file names and the environment on POSIX systems.

// Strict: overlong forms, surrogates and values beyond U+10FFFF are refused.
bool Utf8ToUtf16(const std::string& text, std::u16string& result);

// A lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(const std::u16string& text);
