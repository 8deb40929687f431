#pragma once

#include <string>
#include <string_view>

// Caller text placed inside one field of a command's data. Bytes that the frame or the
// command's syntax give a meaning (the frame control bytes 0x01..0x05, TAB, LF, CR and the
// other control bytes; ',' where the printer splits the data at ',') would let the text change
// the command's fields, so each is replaced by a blank. Normal text passes unchanged.
enum class FieldSyntax { Plain, CommaSeparated };
std::string FieldText(std::string_view text, FieldSyntax syntax = FieldSyntax::Plain);
// A field of data that the printer splits at ','.
std::string CommaField(std::string_view text);
