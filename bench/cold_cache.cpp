/*
 * Empties the kernel's page cache so that timed tasks read from the disk rather than memory.
 * Can_Drop_Caches checks write access and already performs one drop. Measure_Cold drops before
 * every run, keeps the drop out of the time, and gives the best and median with no processor time.
 */
#include "cold_cache.h"

#include <QElapsedTimer>

#include <algorithm>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace telvo {

namespace {

const char *const Drop_Caches_Path = "/proc/sys/vm/drop_caches";

// Writes dirty pages out first: only clean pages can be dropped.
bool Drop_Caches() {
    ::sync();
    const int fd = ::open(Drop_Caches_Path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, "3", 1) == 1;
    ::close(fd);
    return written;
}

} // namespace

bool Can_Drop_Caches() {
    return ::access(Drop_Caches_Path, W_OK) == 0 && Drop_Caches();
}

Timing Measure_Cold(const std::function<void()> &task, int runs) {
    std::vector<double> times;
    QElapsedTimer timer;
    for (int run = 0; run < runs; ++run) {
        // A failed drop ends the runs early; with none timed, a default Timing is returned.
        if (!Drop_Caches())
            break;
        timer.start();
        task();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    if (times.empty())
        return {};
    std::sort(times.begin(), times.end());
    return {times.front(), times[times.size() / 2], 0.0};
}

} // namespace telvo
