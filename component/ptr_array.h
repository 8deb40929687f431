#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>

// Growable array of pointers to T that appends, indexes, counts and empties,
// and, when it owns its items, deletes them. It never reorders; the block
// grows by a fixed step, not by doubling.
template <typename T> class PtrArray {
public:
    // A step of 0 is taken as 1; the step is also the capacity of a new or
    // emptied array.
    PtrArray(std::uint32_t n, bool owns)
        : items_(nullptr), capacity_(0), count_(0), growStep_(n == 0 ? 1 : n), owns_(owns)
    {
        items_ = allocateBlock(growStep_);
        capacity_ = growStep_;
    }

    ~PtrArray()
    {
        deleteItems(count_);
        delete[] items_;
    }

    PtrArray(const PtrArray&) = delete;
    PtrArray& operator=(const PtrArray&) = delete;

    std::uint32_t count() const { return count_; }
    std::uint32_t capacity() const { return capacity_; }
    bool owns() const { return owns_; }

    // Throws std::bad_alloc when the block cannot grow; the array is then unchanged.
    void add(T* value)
    {
        if (count_ >= capacity_) grow();
        items_[count_] = value;
        ++count_;
    }

    // The address of slot i, or of a null slot when i is not below count, so
    // reading through it gives a null pointer. Read-only: a write through an
    // out-of-range result must not turn later misses into hits.
    T* const* item(std::uint32_t i) const { return i < count_ ? &items_[i] : &nullSlot_; }

    // Empties the array (deleting the items when owning) and gives it a fresh
    // block of grow-step slots.
    void clear()
    {
        const std::uint32_t n = count_;
        count_ = 0;
        deleteItems(n);
        T** fresh = allocateBlock(growStep_);
        delete[] items_;
        items_ = fresh;
        capacity_ = growStep_;
    }

private:
    // Block sizes are 32-bit byte counts, as on the platform the component
    // was made for; a larger block is out of memory there.
    static T** allocateBlock(std::uint64_t slots)
    {
        if (slots * sizeof(T*) > std::numeric_limits<std::uint32_t>::max()) throw std::bad_alloc();
        return new T*[static_cast<std::size_t>(slots)];
    }

    void grow()
    {
        const std::uint64_t wanted = static_cast<std::uint64_t>(capacity_) + growStep_;
        if (wanted > std::numeric_limits<std::uint32_t>::max()) throw std::bad_alloc();
        T** bigger = allocateBlock(wanted);
        std::memcpy(bigger, items_, count_ * sizeof(T*));
        delete[] items_;
        items_ = bigger;
        capacity_ = static_cast<std::uint32_t>(wanted);
    }

    // Deletes the owned items of slots 0..n-1 in slot order, skipping null ones.
    void deleteItems(std::uint32_t n)
    {
        if (!owns_) return;
        for (std::uint32_t i = 0; i < n; ++i) delete items_[i];
    }

    T* const nullSlot_ = nullptr;
    T** items_;
    std::uint32_t capacity_;
    std::uint32_t count_;
    std::uint32_t growStep_;
    bool owns_;
};
