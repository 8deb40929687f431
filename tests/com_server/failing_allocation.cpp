#include "failing_allocation.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> armed{false};
std::atomic<std::thread::id> failingThread{};

bool Refuse() { return armed.load() && std::this_thread::get_id() == failingThread.load(); }

}  // namespace

void FailAllocationsOf(std::thread::id thread)
{
    failingThread = thread;
    armed = true;
}

void StopFailingAllocations() { armed = false; }

// Replacements of the global operators: the program's allocations, and those of
// the component code linked into it, go through here.
void* operator new(std::size_t size)
{
    if (Refuse()) throw std::bad_alloc();
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
