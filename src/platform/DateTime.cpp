/*
 * Implements a calendar clock as a count of 100 ns ticks since the start of year 1, leaving
 * calendar rules to `QDate` and zone offsets to the zone of `WallClock`. Dates become ticks
 * through `SinceYearOne` and return through `ToQDate`. Constructors and arithmetic throw when they
 * leave the years 1 to 9999, whereas conversions between zones go through `Shifted`, which stops
 * at the ends.
 */
#include "platform/DateTime.h"

#include "platform/Exception.h"
#include "platform/Text.h"
#include "platform/WallClock.h"

#include <QRegularExpression>

#include <algorithm>

namespace kemu {

namespace {

using std::chrono::days;
using std::chrono::milliseconds;
using std::chrono::seconds;

// The Julian day of 0001-01-01, which makes that date day 0 of the count. `UnixEpoch` is
// 1970-01-01 in the same count, and `EndOfTime` is the day after 9999-12-31, so it is an exclusive
// bound.
constexpr qint64 JulianDayOfYearOne = 1'721'426;
constexpr int LastYear = 9999;
constexpr days UnixEpoch(719'162);
constexpr days EndOfTime(3'652'059);

[[noreturn]] void ThrowOutOfRange()
{
    throw ArgumentOutOfRange(u"There is no such date or time."_s);
}

bool IsInRange(QDate date)
{
    // `QDate` also accepts years before 1 and after 9999, so being valid is not enough.
    return date.isValid() && date.year() >= 1 && date.year() <= LastYear;
}

TimeSpan SinceYearOne(QDate date)
{
    if (!IsInRange(date))
        ThrowOutOfRange();
    return days(date.toJulianDay() - JulianDayOfYearOne);
}

seconds OffsetAt(const QTimeZone& zone, TimeSpan utc)
{
    // Rounds down and not towards zero: half a second before 1970 belongs to second -1, not to
    // second 0.
    const auto unixTime = std::chrono::floor<seconds>(utc - UnixEpoch);
    return seconds(zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(unixTime.count(), Qt::UTC)));
}

/// Around a change of the zone's offset a reading fits the earlier offset, the later, both or neither.
seconds OffsetOfReading(const QTimeZone& zone, TimeSpan reading)
{
    // The reading is passed as if it were UTC. A day is more than any zone's offset, so the two
    // probes still fall on either side of a nearby change.
    const seconds before = OffsetAt(zone, reading - days(1));
    const seconds after = OffsetAt(zone, reading + days(1));
    const bool fitsBefore = OffsetAt(zone, reading - before) == before;
    const bool fitsAfter = OffsetAt(zone, reading - after) == after;
    // Take a zone that goes from +1 to +2 at 02:00. The skipped 02:30 fits neither offset: less
    // one hour it is 01:30 UTC, when +2 holds, and less two it is 00:30 UTC, when +1 holds. When
    // the clocks go back, 02:30 fits both. Either way the smaller offset, +1, is used. On ordinary
    // days the two are equal.
    if (fitsBefore == fitsAfter)
        return std::min(before, after);
    return fitsBefore ? before : after;
}

} // namespace

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(SinceYearOne(QDate(year, month, day)), kind)
{}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : DateTime(year, month, day, kind)
{
    const QTime time(hour, minute, second, millisecond);
    if (!time.isValid())
        ThrowOutOfRange();
    _sinceYearOne += milliseconds(time.msecsSinceStartOfDay());
}

DateTime DateTime::Now()
{
    return UtcNow().ToLocal();
}

DateTime DateTime::UtcNow()
{
    return WallClock::UtcNow();
}

DateTime DateTime::FromUnixMilliseconds(qint64 sinceEpoch)
{
    const milliseconds time(sinceEpoch);
    // Checked in milliseconds, before the conversion to ticks multiplies by 10,000 and could
    // overflow.
    if (time < -UnixEpoch || time >= EndOfTime - UnixEpoch)
        ThrowOutOfRange();
    return {time + UnixEpoch, DateTimeKind::Utc};
}

int DateTime::DaysInMonth(int year, int month)
{
    return DateTime(year, month, 1).ToQDate().daysInMonth();
}

// The time, its seconds, its fraction and the zone are all optional. Groups that did not take part
// read as 0, so a date alone means midnight.
std::optional<DateTime> DateTime::TryParse(const QString& text)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        uR"((\d{4})-(\d\d)-(\d\d)(?:[T ](\d\d):(\d\d)(?::(\d\d)(?:\.(\d+))?)?)"
        uR"((?:(?<utc>Z)|(?<sign>[+-])(?<hours>[01]\d)(?::?(?<minutes>[0-5]\d))?)?)?)"_s));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;

    const auto number = [&match](auto group) { return match.captured(group).toInt(); };
    const QDate date(number(1), number(2), number(3));
    const QTime time(number(4), number(5), number(6));
    // The pattern checks only the digits: "2024-02-30" or an hour of 25 gets this far and is
    // refused here.
    if (!IsInRange(date) || !time.isValid())
        return std::nullopt;

    // Padded or cut to seven digits, which is the number of ticks: "5" becomes "5000000", half a
    // second. Further digits are dropped, not rounded.
    const TimeSpan fraction(match.captured(7).leftJustified(7, u'0', true).toInt());
    const DateTime reading(SinceYearOne(date) + milliseconds(time.msecsSinceStartOfDay()) + fraction,
                           match.hasCaptured(u"utc") ? DateTimeKind::Utc : DateTimeKind::Unspecified);
    if (!match.hasCaptured(u"sign"))
        return reading;

    const auto offset = std::chrono::hours(number(u"hours"_s)) + std::chrono::minutes(number(u"minutes"_s));
    // UTC is the reading less its offset, hence the reversed sign: 12:00+09:00 is 03:00 UTC, which
    // is then converted to the local zone.
    return reading.Shifted(match.captured(u"sign") == u'+' ? -offset : offset, DateTimeKind::Utc).ToLocal();
}

DateTime DateTime::Parse(const QString& text)
{
    if (const auto parsed = TryParse(text))
        return *parsed;
    throw FormatError(u"The text is not a date and time."_s);
}

DateTime DateTime::Date() const
{
    return {std::chrono::floor<days>(_sinceYearOne), _kind};
}

QDate DateTime::ToQDate() const
{
    return QDate::fromJulianDay(JulianDayOfYearOne + std::chrono::floor<days>(_sinceYearOne).count());
}

QTime DateTime::ToQTime() const
{
    // Ticks below a millisecond are dropped, since `QTime` cannot hold them; `ToString` loses them
    // as well.
    const auto sinceMidnight = std::chrono::floor<milliseconds>(*this - Date());
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(sinceMidnight.count()));
}

DateTime DateTime::Add(TimeSpan span) const
{
    // The limits are compared with the span before adding, because the sum itself could overflow
    // for an extreme span.
    if (span < -_sinceYearOne || span >= EndOfTime - _sinceYearOne)
        ThrowOutOfRange();
    return {_sinceYearOne + span, _kind};
}

DateTime DateTime::AddDays(int count) const
{
    return WithDate(ToQDate().addDays(count));
}

DateTime DateTime::AddMonths(int months) const
{
    // The range holds 119,988 months, so a step of that size leaves it from any date and still
    // throws. Clamping only keeps huge counts from overflowing; `AddYears` clamps before its
    // multiplication for the same reason.
    constexpr int Farthest = 12 * LastYear;
    return WithDate(ToQDate().addMonths(std::clamp(months, -Farthest, Farthest)));
}

DateTime DateTime::AddYears(int years) const
{
    return AddMonths(12 * std::clamp(years, -LastYear, LastYear));
}

DateTime DateTime::ToUtc() const
{
    if (_kind == DateTimeKind::Utc)
        return *this;
    return Shifted(-OffsetOfReading(WallClock::Zone(), _sinceYearOne), DateTimeKind::Utc);
}

DateTime DateTime::ToLocal() const
{
    if (_kind == DateTimeKind::Local)
        return *this;
    return Shifted(OffsetAt(WallClock::Zone(), _sinceYearOne), DateTimeKind::Local);
}

QString DateTime::ToString(QStringView pattern, const QLocale& locale) const
{
    // Marked as UTC so that Qt prints the fields unchanged; as local time, a reading that the
    // system's zone skips could be altered.
    return locale.toString(QDateTime(ToQDate(), ToQTime(), Qt::UTC), pattern);
}

DateTime DateTime::WithDate(QDate date) const
{
    // The time of day is carried over in ticks, so changing the date loses no precision.
    return {SinceYearOne(date) + (*this - Date()), _kind};
}

/// A change of zone stops at the ends of the range, so that "no date" can be converted like any other.
DateTime DateTime::Shifted(TimeSpan offset, DateTimeKind kind) const
{
    // The upper end is one tick before `EndOfTime`, the last reading in range.
    return {std::clamp<TimeSpan>(_sinceYearOne + offset, TimeSpan::zero(), EndOfTime - TimeSpan(1)), kind};
}

} // namespace kemu
