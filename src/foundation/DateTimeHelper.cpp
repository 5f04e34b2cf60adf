/*
 * Does the calendar and time zone arithmetic on top of `DateTime`: epoch conversion, hour shifts
 * between UTC and a zone, month differences, and the bounds of the current day and month. The four
 * bounds share `NearMidnight`, which takes a local midnight and an offset from it and copes with
 * clock changes.
 */
#include "foundation/DateTimeHelper.h"

#include "platform/Checked.h"
#include "platform/Exception.h"
#include "platform/Text.h"

#include <QDateTime>

namespace kemu::DateTimeHelper {
namespace {

using namespace std::chrono_literals;

constexpr int MonthsPerYear = 12;
constexpr int DaysPerWeek = 7;

QDateTime ToInstant(const DateTime& utc)
{
    return {utc.ToQDate(), utc.ToQTime(), Qt::UTC};
}

/// Hours are converted on a fixed date, so that the result does not depend on today's.
DateTime OnReferenceDay(int hour)
{
    return {2022, 1, 1, hour, 0, 0};
}

std::chrono::seconds BaseOffset(const QTimeZone& zone)
{
    return std::chrono::seconds(zone.standardTimeOffset(ToInstant(OnReferenceDay(0))));
}

/// The local reading `fromMidnight` away from `midnight`, in UTC. When the clocks jump over that reading,
/// the jump is where the one day ends and the next begins.
DateTime NearMidnight(const DateTime& midnight, TimeSpan fromMidnight = {})
{
    const DateTime reading = midnight.Add(fromMidnight);
    const DateTime utc = reading.ToUtc();
    // A reading that the clocks skip doesn't survive the trip to UTC and back, which is how the
    // gap is detected.
    if (utc.ToLocal() == reading)
        return utc;
    // The search starts a day early so that the jump still lies ahead of it. If the clocks go from
    // 23:00 to 00:00, 23:59:59 is skipped, and the jump minus one second gives 22:59:59, the last
    // second of that day.
    const QDateTime jump = WallClock::Zone().nextTransition(ToInstant(utc.AddDays(-1))).atUtc;
    return DateTime::FromUnixMilliseconds(jump.toMSecsSinceEpoch()).Add(fromMidnight);
}

DateTime FirstOfThisMonth()
{
    const DateTime today = DateTime::Today();
    return today.AddDays(1 - today.Day());
}

} // namespace

DateTime UnixEpoch()
{
    return {1970, 1, 1, DateTimeKind::Utc};
}

DateTime FromMillisecondsSinceUnixEpoch(qint64 milliseconds)
{
    return DateTime::FromUnixMilliseconds(milliseconds);
}

int ToMillisecondsSinceUnixEpoch(const DateTime& dt)
{
    return SaturateCast<int>(std::chrono::abs(dt - UnixEpoch()) / 1s);
}

int ToUtcHour(const DateTimeOffset& dateTimeOffset)
{
    return dateTimeOffset.UtcDateTime().Hour();
}

int ToUtcHour(int hour, const QTimeZone& zone)
{
    // The shift may cross midnight, but only the hour is read: at UTC+9, hour 3 becomes 18 of the
    // day before.
    return OnReferenceDay(hour).Add(-BaseOffset(zone)).Hour();
}

int ToLocalHour(int utcHour, const QTimeZone& zone)
{
    return OnReferenceDay(utcHour).Add(BaseOffset(zone)).Hour();
}

int GetMonthDiff(const DateTime& dt1, const DateTime& dt2)
{
    // November 2023 to February 2024 gives 12 + 2 - 11 = 3; the result is negative when `dt2` is
    // in an earlier month.
    return (dt2.Year() - dt1.Year()) * MonthsPerYear + dt2.Month() - dt1.Month();
}

YearsAndMonths GetYearAndMonthDiff(const DateTime& dt1, const DateTime& dt2)
{
    const int months = GetMonthDiff(dt1, dt2);
    // Division and remainder both truncate towards zero, so 14 months give 1 and 2, and -14 give
    // -1 and -2.
    return {.Years = months / MonthsPerYear, .Months = months % MonthsPerYear};
}

int GetYearDiff(const DateTime& dt1, const DateTime& dt2)
{
    return dt1.Year() - dt2.Year();
}

int GetWeekCount(int year, int month)
{
    // Counts the blank cells before the 1st as well. March 2024 starts on a Friday: 5 + 31 = 36
    // cells, which round up to 6 rows.
    const int cells = DateTime(year, month, 1).DayOfWeek() + DateTime::DaysInMonth(year, month);
    return (cells + DaysPerWeek - 1) / DaysPerWeek;
}

DateTime GetDayBeginTime()
{
    return NearMidnight(DateTime::Today());
}

DateTime GetDayEndTime()
{
    return NearMidnight(DateTime::Today().AddDays(1), -1s);
}

DateTime GetMonthBeginTime()
{
    return NearMidnight(FirstOfThisMonth());
}

DateTime GetMonthEndTime()
{
    return NearMidnight(FirstOfThisMonth().AddMonths(1), -1s + 59ms);
}

QString ToServerTime(const std::optional<DateTime>& time)
{
    if (!time)
        throw InvalidOperation(u"A server time needs a value."_s);
    return time->ToString(u"yyyy-MM-dd'T'HH:mm:ss.zzz'Z'");
}

} // namespace kemu::DateTimeHelper
