#pragma once

#include <optional>
#include <string>

// The content of a profile (INI) file, as Windows-1251 bytes, read and edited
// in memory. Sections are "[name]" lines, entries "key=value" lines; names
// match without regard to the case of Latin and Russian letters and the
// blanks and tabs around names and values do not count. The first section of
// a name and the first key of a name in it are the ones used.

// The value of `key` in `section`, one pair of enclosing quotes ('...' or
// "...") removed; nothing when the section or key is missing.
std::optional<std::u16string> ProfileValue(const std::string& content, const std::u16string& section,
                                           const std::u16string& key);

// The content with `key` of `section` set to `value`: the key's line is
// rewritten in place, a missing key is added after the section's last entry,
// a missing section at the end. Every other byte stays. New lines end as the
// content's lines do (CR LF for a new file). Units the code page lacks are
// written as '?'.
std::string WithProfileValue(const std::string& content, const std::u16string& section, const std::u16string& key,
                             const std::u16string& value);
