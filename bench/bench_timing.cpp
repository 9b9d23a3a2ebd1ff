/*
 * Times tasks by wall clock and by this thread's processor time, and reads the bytes of files as
 * the floor the views are compared with. Measure first runs the task once untimed, then the given
 * number of times, and gives the best and median wall times and the best processor time.
 */
#include "bench_timing.h"

#include <QElapsedTimer>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <vector>

namespace telvo {

namespace {

double Thread_Cpu_Ms() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

} // namespace

Timing Measure(const std::function<void()> &task, int runs) {
    task();
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(runs));
    double cpu_best = 0.0;
    QElapsedTimer timer;
    for (int run = 0; run < runs; ++run) {
        const double cpu_start = Thread_Cpu_Ms();
        timer.start();
        task();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        const double cpu = Thread_Cpu_Ms() - cpu_start;
        cpu_best = run == 0 ? cpu : std::min(cpu_best, cpu);
    }
    std::sort(times.begin(), times.end());
    // runs must be at least one, which main enforces. With 15 runs, index 7 is the middle time;
    // with an even count the upper of the two middle times is taken.
    return {times.front(), times[times.size() / 2], cpu_best};
}

std::int64_t Read_Bytes(const QStringList &paths) {
    std::array<char, 1 << 16> buffer;
    std::int64_t total = 0;
    for (const QString &path : paths) {
        const int fd = ::open(path.toLocal8Bit().constData(), O_RDONLY);
        // A file that cannot be opened is skipped and adds no bytes.
        if (fd < 0)
            continue;
        ssize_t n = 0;
        while ((n = ::read(fd, buffer.data(), buffer.size())) > 0)
            total += n;
        ::close(fd);
    }
    return total;
}

} // namespace telvo
