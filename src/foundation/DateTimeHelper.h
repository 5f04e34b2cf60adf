#pragma once

#include "platform/DateTime.h"
#include "platform/WallClock.h"

#include <optional>

namespace kemu::DateTimeHelper {

struct YearsAndMonths
{
    int Years = 0;
    int Months = 0;

    bool operator==(const YearsAndMonths&) const = default;
};

DateTime UnixEpoch();
DateTime FromMillisecondsSinceUnixEpoch(qint64 milliseconds);

/// Whole seconds, despite the name: stored sessions hold this value. It is the distance of the reading
/// from the epoch, whatever its kind and on whichever side, and stops at the largest `int`.
int ToMillisecondsSinceUnixEpoch(const DateTime& dt);

int ToUtcHour(const DateTimeOffset& dateTimeOffset);

/// Both go by the zone's standard offset, so that a saved hour reads back the same all year round.
/// Minutes are dropped. They throw `ArgumentOutOfRange` outside 0 to 23.
int ToUtcHour(int hour, const QTimeZone& zone = WallClock::Zone());
int ToLocalHour(int utcHour, const QTimeZone& zone = WallClock::Zone());

/// Calendar months from `dt1` to `dt2`; days and times are ignored.
int GetMonthDiff(const DateTime& dt1, const DateTime& dt2);
YearsAndMonths GetYearAndMonthDiff(const DateTime& dt1, const DateTime& dt2);

/// The year of `dt1` minus that of `dt2`: the other way round from `GetMonthDiff`.
int GetYearDiff(const DateTime& dt1, const DateTime& dt2);

/// The rows of a month calendar whose weeks start on Sunday.
int GetWeekCount(int year, int month);

/// The bounds of the current local day and month, in UTC. A day ends at 23:59:59, a month at
/// 23:59:59.059. Where daylight saving skips a bound, the nearest moment of that day stands in.
DateTime GetDayBeginTime();
DateTime GetDayEndTime();
DateTime GetMonthBeginTime();
DateTime GetMonthEndTime();

/// The reading as "2024-03-05T07:08:09.010Z". It is marked as UTC, not converted to it. Throws
/// `InvalidOperation` without a value.
QString ToServerTime(const std::optional<DateTime>& time);

} // namespace kemu::DateTimeHelper
