#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

#include <chrono>
#include <compare>
#include <optional>

namespace kemu {

enum class DateTimeKind
{
    Unspecified = 0,
    Utc = 1,
    Local = 2,
};

/// A span of time in ticks of 100 ns.
using TimeSpan = std::chrono::duration<qint64, std::ratio<1, 10'000'000>>;

/// A clock reading in the years 1 to 9999, tagged with what it is a reading of. Comparison and
/// arithmetic go by the reading alone; leaving the range throws `ArgumentOutOfRange`.
class DateTime
{
public:
    /// 0001-01-01 00:00:00, of no kind.
    DateTime() = default;
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }
    static DateTime FromUnixMilliseconds(qint64 milliseconds);
    static int DaysInMonth(int year, int month);

    /// Reads an ISO 8601 date, or date and time. "Z" gives a UTC value, an offset a local one, and
    /// neither a value of no kind.
    static std::optional<DateTime> TryParse(const QString& text);
    /// As `TryParse`; throws `FormatError`.
    static DateTime Parse(const QString& text);

    DateTimeKind Kind() const { return _kind; }
    qint64 Ticks() const { return _sinceYearOne.count(); }
    int Year() const { return ToQDate().year(); }
    int Month() const { return ToQDate().month(); }
    int Day() const { return ToQDate().day(); }
    int Hour() const { return ToQTime().hour(); }
    int Minute() const { return ToQTime().minute(); }
    int Second() const { return ToQTime().second(); }
    int Millisecond() const { return ToQTime().msec(); }
    /// Sunday is 0, Saturday 6.
    int DayOfWeek() const { return ToQDate().dayOfWeek() % 7; }
    /// Midnight of the same day.
    DateTime Date() const;
    QDate ToQDate() const;
    QTime ToQTime() const;

    DateTime Add(TimeSpan span) const;
    DateTime AddDays(int days) const;
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    DateTime WithKind(DateTimeKind kind) const { return {_sinceYearOne, kind}; }
    /// A value of no kind counts as local. A reading that the zone skips or repeats counts as
    /// standard time.
    DateTime ToUtc() const;
    /// A value of no kind counts as UTC.
    DateTime ToLocal() const;

    /// The reading as it stands, in a `QDateTime` pattern such as "yyyy/MM/dd HH:mm:ss.zzz".
    QString ToString(QStringView pattern, const QLocale& locale = QLocale::c()) const;

    friend bool operator==(const DateTime& a, const DateTime& b) { return a.Ticks() == b.Ticks(); }
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.Ticks() <=> b.Ticks(); }
    friend TimeSpan operator-(const DateTime& a, const DateTime& b)
    {
        return TimeSpan(a.Ticks() - b.Ticks());
    }

private:
    DateTime(TimeSpan sinceYearOne, DateTimeKind kind) : _sinceYearOne(sinceYearOne), _kind(kind) {}

    DateTime WithDate(QDate date) const;
    DateTime Shifted(TimeSpan offset, DateTimeKind kind) const;

    TimeSpan _sinceYearOne{};
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

/// A clock reading together with its distance from UTC.
struct DateTimeOffset
{
    DateTime Reading;
    std::chrono::minutes Offset{};

    DateTime UtcDateTime() const { return Reading.Add(-Offset).WithKind(DateTimeKind::Utc); }
};

} // namespace kemu
