#pragma once

// What the chat room's benchmarks share: how they count a frame, and the start of a benchmark that drives the
// real app on the software renderer.

#include "FrameTimes.h"
#include "support/platform/Environment.h"

#include <QGuiApplication>

namespace kemu::test {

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
