#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include <vector>

#include "name_index.h"
#include "property_entry.h"
#include "ptr_array.h"

using PropertyList = PtrArray<PropertyEntry>;

inline constexpr int32_t kPropertyCount = 347;
inline constexpr std::uint32_t kPropertyListStep = 10;

// One row of the table: names, type, access and how the row binds to the
// device (null for the rows declared to the host but bound to nothing).
struct PropertyRow {
    NamePair names;
    VARTYPE type;
    bool writable;
    void (*bind)(PropertyEntry& entry, TK530KZ1C& device);
};

std::span<const PropertyRow, kPropertyCount> PropertyRows();
// English and Russian names in table order.
const std::vector<NamePair>& PropertyNames();

// The rows in table order, each bound to `device`, which must outlive them.
std::unique_ptr<PropertyList> BuildPropertyList(TK530KZ1C& device);
