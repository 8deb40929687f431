#pragma once

#include <thread>

// The test program's global allocation, which can be made to fail: while it is
// armed for a thread, every allocation of that thread throws std::bad_alloc;
// other threads allocate as usual. Arming is safe from any thread.
void FailAllocationsOf(std::thread::id thread);
void StopFailingAllocations();
