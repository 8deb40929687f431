/*
 * Keeps two atomic counts, live objects and server locks, whose sum ModuleLockCount reports as the
 * library's hold; the release side of each uses DecrementAboveZero, which stops at zero.
 */
#include "module_lock.h"

#include <atomic>

namespace {

std::atomic<long> objectCount{0};
std::atomic<long> serverLocks{0};

// One down, but never below zero.
void DecrementAboveZero(std::atomic<long>& count)
{
    long value = count.load();
    // On failure compare_exchange_weak reloads value, so the loop retries until it stores value -
    // 1 or sees zero.
    while (value > 0 && !count.compare_exchange_weak(value, value - 1)) { }
}

}  // namespace

void ModuleLockAdd() { ++objectCount; }

void ModuleLockRelease() { DecrementAboveZero(objectCount); }

void ModuleServerLock(bool lock)
{
    if (lock)
        ++serverLocks;
    else
        DecrementAboveZero(serverLocks);
}

long ModuleLockCount() { return objectCount.load() + serverLocks.load(); }
