#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Fields and parts of a text; the separator is one character.

// Returns the text before the first separator and removes it, with the
// separator, from `source`; without a separator returns the whole source and
// empties it. Successive calls walk the comma-separated fields of a reply.
std::string TakeToken(std::string& source, char separator);
std::u16string TakeTokenW(std::u16string& source, char16_t separator);

// The text before / after the first separator; the whole text without one.
std::string LeftOfFirst(const std::string& text, char separator);
std::string RightOfFirst(const std::string& text, char separator);

// The text before the last separator; the whole text when there is none or
// the only one found last stands at position 0.
std::string DirectoryPart(const std::string& text, char separator);
std::u16string DirectoryPartW(const std::u16string& text, char16_t separator);

// Blanks and tabs removed at both ends.
std::string TrimBlanks(const std::string& text);

// Every `from` replaced in place by `to`.
void ReplaceChar(std::string& text, char from, char to);

// Every occurrence of `from`, left to right without overlap, replaced by `to`.
// An empty `from` matches nothing: the text comes back unchanged.
std::u16string ReplaceAll(const std::u16string& text, const std::u16string& from, const std::u16string& to);

// Latin a-z, Russian а-я and ё to capitals; every other unit unchanged
// (the Kazakh letters and U+0450 included). Used for case-blind name lookup.
std::u16string UpperCaseW(const std::u16string& text);

// The parts one after the other. Builds by appending: GCC 12 warns (-Wrestrict, falsely) on
// `"literal" + std::string` chains in optimised builds.
std::string Concat(std::initializer_list<std::string_view> parts);
