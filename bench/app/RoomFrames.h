#pragma once

// What the chat room's benchmarks share: the main thread's own time, which counts a frame whatever else the
// machine does meanwhile, and the start of a benchmark that drives the real app on the software renderer.

#include "support/platform/Environment.h"

#include <QGuiApplication>

#include <chrono>
#include <ctime>

namespace kemu::test {

using Milliseconds = std::chrono::duration<double, std::milli>;

inline Milliseconds MainThreadTime()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

/// Runs `measure` in the tests' environment, with the software renderer, whose drawing runs on the main
/// thread and so counts in its time.
inline int MeasureOnSoftwareRenderer(int argc, char** argv, void (*measure)())
{
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("LC_ALL", "C.UTF-8");
    const QGuiApplication application(argc, argv);
    BeginEnvironment();
    measure();
    EndEnvironment(false);
    return 0;
}

} // namespace kemu::test
