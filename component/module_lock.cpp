#include "module_lock.h"

#include <atomic>

namespace {

std::atomic<long> lockCount{0};

}  // namespace

void ModuleLockAdd() { ++lockCount; }

void ModuleLockRelease() { --lockCount; }

long ModuleLockCount() { return lockCount.load(); }
