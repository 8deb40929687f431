/*
 * Builds a hash map from the upper-cased English and Russian names to pair indexes, so Find
 * answers with one lookup what FindNameLinear answers by scanning pairs in order.
 */
#include "name_index.h"

#include "text_fields.h"

NameIndex::NameIndex(std::span<const NamePair> names)
{
    // At most two keys per pair, so this reserve avoids rehashing during the build.
    upperNames_.reserve(names.size() * 2);
    for (std::size_t i = 0; i < names.size(); ++i) {
        // emplace keeps the first index a name was given.
        upperNames_.emplace(UpperCaseW(names[i].english), static_cast<int32_t>(i));
        // Example: if pair 0's Russian name equals pair 1's English name, the key already holds 0,
        // which matches the scan.
        upperNames_.emplace(UpperCaseW(names[i].russian), static_cast<int32_t>(i));
    }
}

int32_t NameIndex::Find(const std::u16string& name) const
{
    const auto found = upperNames_.find(UpperCaseW(name));
    return found == upperNames_.end() ? -1 : found->second;
}

int32_t FindNameLinear(std::span<const NamePair> names, const std::u16string& name)
{
    const std::u16string wanted = UpperCaseW(name);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (wanted == UpperCaseW(names[i].english) || wanted == UpperCaseW(names[i].russian))
            return static_cast<int32_t>(i);
    }
    return -1;
}
