/*
 * Checks the conversions between epoch values, local hours, calendar counts and server text.
 * Functions that take no zone or time read them from WallClock, so the tests set that shared clock
 * before each call. Results are mostly compared as UTC text, since ToServerTime writes a time's
 * fields without converting them.
 */
#include "foundation/DateTimeHelper.h"

#include "support/platform/Testing.h"

namespace kemu::test {
namespace {

namespace Time = DateTimeHelper;

TEST(DateTimeHelper, EpochValuesComeInAsMillisecondsAndGoOutAsSeconds)
{
    const DateTime moment = Time::FromMillisecondsSinceUnixEpoch(1900);
    EXPECT_EQ(moment, DateTime(1970, 1, 1, 0, 0, 1, 900));
    EXPECT_EQ(moment.Kind(), DateTimeKind::Utc);
    EXPECT_THROW(Time::FromMillisecondsSinceUnixEpoch(std::numeric_limits<qint64>::max()),
                 ArgumentOutOfRange);

    // The 900 milliseconds are dropped, so 1900 in gives 1 back.
    EXPECT_EQ(Time::ToMillisecondsSinceUnixEpoch(moment), 1);
    // A time before 1970 gives its distance from the epoch as a positive number: one minute before
    // is 60.
    EXPECT_EQ(Time::ToMillisecondsSinceUnixEpoch({1969, 12, 31, 23, 59, 0}), 60);
    // 2040 lies beyond what an int can count in seconds, so the result stops at the maximum
    // instead of wrapping.
    EXPECT_EQ(Time::ToMillisecondsSinceUnixEpoch({2040, 1, 1}), std::numeric_limits<int>::max());
}

TEST(DateTimeHelper, HoursGoByTheStandardOffsetInBothDirections)
{
    // Hours wrap around the day: 3 - 9 = -6 becomes 18 in Tokyo, and 21 + 5 = 26 becomes 2 in New
    // York. Sydney uses its standard ten hours, since daylight time would give 0 instead of 1.
    const std::tuple<const char*, int, int> cases[] = {{"Asia/Tokyo", 9, 0},
                                                       {"Asia/Tokyo", 3, 18},
                                                       {"America/New_York", 21, 2},
                                                       {"Australia/Sydney", 11, 1}};
    for (const auto& [zone, local, utc] : cases) {
        WallClock::SetZone(QTimeZone(zone));
        EXPECT_EQ(Time::ToUtcHour(local), utc) << zone;
        EXPECT_EQ(Time::ToLocalHour(utc), local) << zone;
    }
    // Minutes are cut off with an offset of 5:30: 05:00 becomes 23:30 and gives 23, while 00:00
    // becomes 05:30 and gives 5. In such a zone the two functions do not undo each other.
    EXPECT_EQ(Time::ToUtcHour(5, QTimeZone("Asia/Kolkata")), 23);
    EXPECT_EQ(Time::ToLocalHour(0, QTimeZone("Asia/Kolkata")), 5);
    EXPECT_EQ(Time::ToUtcHour(DateTimeOffset{{2024, 3, 5, 2, 0, 0}, 9h}), 17);
    EXPECT_THROW(Time::ToUtcHour(24), ArgumentOutOfRange);
    EXPECT_THROW(Time::ToLocalHour(-1), ArgumentOutOfRange);
}

TEST(DateTimeHelper, CountsCalendarMonthsYearsAndRows)
{
    // Only year and month count, so 30 November to 1 February is 3 months.
    EXPECT_EQ(Time::GetMonthDiff({2023, 11, 30}, {2024, 2, 1}), 3);
    // Both parts carry the sign: 14 months back is -1 year and -2 months.
    EXPECT_EQ(Time::GetYearAndMonthDiff({2024, 3, 1}, {2023, 1, 31}), (Time::YearsAndMonths{-1, -2}));
    // This difference is first minus second, the reverse of the month functions above.
    EXPECT_EQ(Time::GetYearDiff({2020, 5, 1}, {2023, 1, 1}), -3);
    // Rows are calendar weeks starting on Sunday. February 2015 began on a Sunday and fills 4 rows
    // exactly; May 2021 began on a Saturday, so 6 blanks and 31 days need 6.
    EXPECT_EQ(Time::GetWeekCount(2015, 2), 4);
    EXPECT_EQ(Time::GetWeekCount(2021, 5), 6);
    EXPECT_THROW(Time::GetWeekCount(2021, 13), ArgumentOutOfRange);
}

TEST(DateTimeHelper, BoundsAreThoseOfTheLocalDayAndMonth)
{
    struct Case
    {
        const char* Zone;
        const char* Now;
        DateTime (*Bound)();
        const char* Expected;
    };
    // 16:00 UTC on 31 January is already 1 February in Tokyo, so the month meant is February,
    // which has 29 days in 2024. The month's end carries 59 milliseconds, the day's end none.
    const Case cases[] = {
        {"Asia/Tokyo", "2024-01-31T16:00:00Z", Time::GetDayBeginTime, "2024-01-31T15:00:00.000Z"},
        {"Asia/Tokyo", "2024-01-31T16:00:00Z", Time::GetDayEndTime, "2024-02-01T14:59:59.000Z"},
        {"Asia/Tokyo", "2024-01-31T16:00:00Z", Time::GetMonthBeginTime, "2024-01-31T15:00:00.000Z"},
        {"Asia/Tokyo", "2024-01-31T16:00:00Z", Time::GetMonthEndTime, "2024-02-29T14:59:59.059Z"},
        // These days begin at 01:00 ...
        {"America/Sao_Paulo", "2018-11-04T15:00:00Z", Time::GetDayBeginTime, "2018-11-04T03:00:00.000Z"},
        {"America/Asuncion", "2023-10-20T15:00:00Z", Time::GetMonthBeginTime, "2023-10-01T04:00:00.000Z"},
        // ... and this one ends at 22:59:59.
        {"Asia/Dhaka", "2009-06-19T06:00:00Z", Time::GetDayEndTime, "2009-06-19T16:59:59.000Z"},
    };
    for (const Case& c : cases) {
        // The zone and the moment must both be set before the bound is computed, because it takes
        // no arguments.
        WallClock::SetZone(QTimeZone(c.Zone));
        WallClock::SetNow(DateTime::Parse(QLatin1StringView(c.Now)));
        EXPECT_EQ(Time::ToServerTime(c.Bound()).toStdString(), c.Expected) << c.Zone;
    }
}

TEST(DateTimeHelper, ServerTimeConvertsNothing)
{
    // The local hour 7 comes out as 07 with a Z, so callers must pass a time that is already in
    // UTC.
    WallClock::SetZone(QTimeZone("Asia/Tokyo"));
    EXPECT_EQ(Time::ToServerTime(DateTime(2024, 3, 5, 7, 8, 9, 10, DateTimeKind::Local)),
              u"2024-03-05T07:08:09.010Z"_s);
    EXPECT_THROW(Time::ToServerTime(std::nullopt), InvalidOperation);
}

} // namespace
} // namespace kemu::test
