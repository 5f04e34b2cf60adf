#pragma once

// How the benchmarks count a frame: by the main thread's own time, which counts what the frame cost whatever
// else the machine does meanwhile.

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace kemu::test {

using Milliseconds = std::chrono::duration<double, std::milli>;

inline Milliseconds MainThreadTime()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

/// The time that all but a hundredth of the frames stay within; 0 for no frames.
inline double Percentile99(std::vector<Milliseconds> frames)
{
    std::ranges::sort(frames);
    return frames.empty() ? 0 : frames[frames.size() * 99 / 100].count();
}

} // namespace kemu::test
