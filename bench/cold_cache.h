#pragma once

#include "bench_timing.h"

#include <functional>

namespace telvo {

// Timing with a cold page cache: the kernel's cache of file data is emptied
// before every run, which needs the right to write /proc/sys/vm/drop_caches
// (root outside a container).

// True when this process may empty the page cache.
bool Can_Drop_Caches();

// Runs the task the given number of times, the page cache emptied before
// each run and not counted.
Timing Measure_Cold(const std::function<void()> &task, int runs);

} // namespace telvo
