#pragma once

#include "platform/Json.h"

#include <QList>
#include <QUrl>

namespace kemu::test {

/// What every test starts with: an empty data folder, valid settings, a manual frame clock, the UTC
/// zone, repeatable random draws and a browser that only takes note. The console is printed only
/// when the test fails, or all along with KEMU_VERBOSE=1.
void BeginEnvironment();
void EndEnvironment(bool failed);

/// As if the app had quit and been started again: only the data folder and the settings remain.
void RestartProcess();

/// The settings template with its empty values filled in.
Json ValidSettings();

/// What the app has opened in the system browser during this test.
const QList<QUrl>& OpenedPages();

/// Everything that has reached the console during this test, one message a line.
QString ConsoleText();

} // namespace kemu::test
