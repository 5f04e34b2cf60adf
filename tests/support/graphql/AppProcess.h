#pragma once

#include <QProcess>

namespace kemu::test {

/// Sets `process` up to run the real executable, with the settings and the data folder that are in
/// force here, so against the current `Sandbox`. What it prints can be read from the process.
void PrepareAppProcess(QProcess& process);

} // namespace kemu::test
