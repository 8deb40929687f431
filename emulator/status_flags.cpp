/*
 * Keeps the 48 status flags in a bitset, range-checking every flag number on Set and Test, and
 * converts the flags to and from the six status bytes. Bytes resolves the two summary signs from
 * their source flags first, so callers set only the individual flags. FromBytes copies every bit
 * as it stands, summary signs included, without recomputing them.
 */
#include "status_flags.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace emu {
namespace {

void CheckFlag(int flag)
{
    if (flag < 0 || flag >= kStatusFlagCount) {
        throw std::out_of_range("status flag " + std::to_string(flag) + " out of range");
    }
}

}  // namespace

StatusFlags::StatusFlags(std::initializer_list<int> flags)
{
    // Each listed flag is range-checked by Set, so an out-of-range number throws during
    // construction.
    for (int flag : flags) Set(flag);
}

void StatusFlags::Set(int flag, bool on)
{
    CheckFlag(flag);
    bits_.set(static_cast<std::size_t>(flag), on);
}

bool StatusFlags::Test(int flag) const
{
    CheckFlag(flag);
    return bits_.test(static_cast<std::size_t>(flag));
}

StatusFlags& StatusFlags::operator|=(const StatusFlags& other)
{
    bits_ |= other.bits_;
    return *this;
}

StatusFlags StatusFlags::Resolved() const
{
    StatusFlags resolved = *this;
    const auto anyOf = [this](const auto& sources) {
        return std::any_of(std::begin(sources), std::end(sources), [this](int f) { return Test(f); });
    };
    // Summary signs are only ever added here: a sign that is already set stays set even when none
    // of its sources is on.
    if (anyOf(kErrorSignSources)) resolved.Set(kFlagErrorSign);
    if (anyOf(kFiscalMemoryErrorSources)) resolved.Set(kFlagFiscalMemoryErrorSign);
    return resolved;
}

StatusBytes StatusFlags::Bytes() const
{
    const StatusFlags resolved = Resolved();
    StatusBytes bytes{};
    for (int flag = 0; flag < kStatusFlagCount; ++flag) {
        // Flag 16, paper out, lands in byte 2 as bit 0 (0x01). It also raises the error sign, flag
        // 5, which lands as bit 5 of byte 0 (0x20).
        if (resolved.Test(flag)) bytes[flag / 8] |= static_cast<std::uint8_t>(1u << (flag % 8));
    }
    return bytes;
}

StatusFlags StatusFlags::FromBytes(const StatusBytes& bytes)
{
    StatusFlags flags;
    for (int flag = 0; flag < kStatusFlagCount; ++flag) {
        flags.Set(flag, (bytes[flag / 8] >> (flag % 8)) & 1u);
    }
    return flags;
}

}  // namespace emu
