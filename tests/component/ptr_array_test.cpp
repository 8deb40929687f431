/*
 * Checks PtrArray, a growable array of pointers that may own what it holds. Tracked counts live
 * objects so each test can see which pointers the array deletes, and SetUp zeroes that count
 * because it is static and shared across tests. Capacity grows by the step given at construction,
 * and clear returns it to one step.
 */
#include "ptr_array.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Counts live instances, so deletions by the array can be seen.
struct Tracked {
    explicit Tracked(int value) : value(value) { ++alive; }
    ~Tracked() { --alive; }
    int value;
    static int alive;
};
int Tracked::alive = 0;

class PtrArrayTest : public ::testing::Test {
protected:
    void SetUp() override { Tracked::alive = 0; }
};

// Dereferences what item returns, so even an out-of-range index must give a readable slot, and its
// content is null.
Tracked* Item(const PtrArray<Tracked>& array, std::uint32_t i) { return *array.item(i); }

TEST_F(PtrArrayTest, StepZeroIsTakenAsOneAndGrowsSlotBySlot)
{
    PtrArray<Tracked> array(0, true);
    EXPECT_EQ(array.capacity(), 1u);
    array.add(new Tracked(1));
    EXPECT_EQ(array.capacity(), 1u);
    array.add(new Tracked(2));
    EXPECT_EQ(array.capacity(), 2u);
    EXPECT_EQ(array.count(), 2u);
}

TEST_F(PtrArrayTest, GrowsByItsStepAndKeepsItemsInOrder)
{
    PtrArray<Tracked> array(10, true);
    std::vector<Tracked*> added;
    for (int i = 0; i < 10; ++i) {
        added.push_back(new Tracked(i));
        array.add(added.back());
    }
    EXPECT_EQ(array.capacity(), 10u);
    added.push_back(new Tracked(10));
    array.add(added.back());
    // The eleventh add finds all ten slots full and grows by one step of ten.
    EXPECT_EQ(array.capacity(), 20u);
    ASSERT_EQ(array.count(), 11u);
    for (std::uint32_t i = 0; i < 11; ++i) EXPECT_EQ(Item(array, i), added[i]) << i;
}

TEST_F(PtrArrayTest, IndexOutsideTheItemsGivesNull)
{
    PtrArray<Tracked> empty(10, true);
    EXPECT_EQ(Item(empty, 0), nullptr);

    PtrArray<Tracked> array(10, true);
    array.add(new Tracked(1));
    array.add(new Tracked(2));
    for (std::uint32_t index : {2u, 3u, 10u, 0x7FFFFFFFu, static_cast<std::uint32_t>(-1)}) {
        EXPECT_EQ(Item(array, index), nullptr) << index;
    }
    EXPECT_EQ(Item(array, 1)->value, 2);
}

TEST_F(PtrArrayTest, ClearDeletesOwnedItemsAndStartsAfresh)
{
    PtrArray<Tracked> array(10, true);
    for (int i = 0; i < 25; ++i) array.add(new Tracked(i));
    // 25 items with step 10 need three steps, 30 slots; after clear only the first step is left.
    EXPECT_EQ(array.capacity(), 30u);
    ASSERT_EQ(Tracked::alive, 25);

    array.clear();
    EXPECT_EQ(Tracked::alive, 0);
    EXPECT_EQ(array.count(), 0u);
    EXPECT_EQ(array.capacity(), 10u);
    EXPECT_EQ(Item(array, 0), nullptr);

    array.add(new Tracked(7));
    EXPECT_EQ(array.count(), 1u);
    EXPECT_EQ(Item(array, 0)->value, 7);
}

TEST_F(PtrArrayTest, OwningArrayDeletesItsItemsAndSkipsNullSlots)
{
    {
        PtrArray<Tracked> array(2, true);
        array.add(new Tracked(1));
        // A null pointer takes a slot like any other item and is skipped when the array deletes
        // its items.
        array.add(nullptr);
        array.add(new Tracked(3));
        EXPECT_EQ(Tracked::alive, 2);
    }
    EXPECT_EQ(Tracked::alive, 0);
}

TEST_F(PtrArrayTest, NonOwningArrayLeavesItsItemsAlive)
{
    Tracked first(1);
    Tracked second(2);
    {
        PtrArray<Tracked> array(1, false);
        array.add(&first);
        array.add(&second);
        // A non-owning clear only forgets the pointers; both objects live on the stack and must
        // not be deleted.
        array.clear();
        array.add(&first);
    }
    EXPECT_EQ(Tracked::alive, 2);
    EXPECT_EQ(first.value, 1);
    EXPECT_EQ(second.value, 2);
}

}  // namespace
