#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>

// A pair of names (English, Russian) that a lookup compares.
struct NamePair {
    const char16_t* english;
    const char16_t* russian;
};

// Case-blind lookup of a name among pairs, with the first-match rule of a
// scan in index order (English before Russian within a pair), in constant
// time: host scripts look names up at every call.
class NameIndex {
public:
    explicit NameIndex(std::span<const NamePair> names);

    // The index of the first pair with a name equal to `name` without regard
    // to letter case, or -1.
    int32_t Find(const std::u16string& name) const;

private:
    std::unordered_map<std::u16string, int32_t> upperNames_;
};

// The same answer by the plain scan, upper-casing every name it compares.
int32_t FindNameLinear(std::span<const NamePair> names, const std::u16string& name);
