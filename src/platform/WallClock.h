#pragma once

#include <QTimeZone>

#include <optional>

namespace kemu {

class DateTime;

/// The calendar time and zone behind `DateTime::Now`: the device's, until a test sets its own.
/// Safe to use from any thread.
namespace WallClock {

DateTime UtcNow();
QTimeZone Zone();

/// Holds the clock at that moment; nothing lets it follow the device again.
void SetNow(const std::optional<DateTime>& now);
void SetZone(const QTimeZone& zone);

} // namespace WallClock

} // namespace kemu
