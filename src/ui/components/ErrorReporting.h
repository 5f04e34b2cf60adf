#pragma once

#include "foundation/logging/LogFileCreator.h"

namespace kemu::ui {

/// Completes the report with the player and the loaded scenes, appends it to the error-report file and
/// uploads that under the report's exception name. A failure is logged, and then thrown.
Task<> SendErrorReportAsync(ErrorReport report);

} // namespace kemu::ui
