/*
 * Computes the daily figures of the activity calendar and maintains a month as a list of dated
 * entries. The constructor fills the list in day order, and lookups then go by the date inside
 * each entry, not by its position.
 */
#include "domain/analysis/Activity.h"

#include "domain/EnumNames.h"
#include "domain/Exceptions.h"
#include "domain/rank/Mean.h"
#include "foundation/DateTimeHelper.h"
#include "platform/Checked.h"
#include "platform/Text.h"

#include <algorithm>
#include <functional>

namespace kemu::domain {

namespace {

// The game's figure is the left operand, so `std::less` counts the games below the previous day.
template <typename Comparison>
int CountGames(const std::vector<float>& games, Comparison compare, float previousDay)
{
    return static_cast<int>(
        std::ranges::count_if(games, [&](float figure) { return compare(figure, previousDay); }));
}

} // namespace

QString NameOf(CalendarType type)
{
    return NameAt(type, {"ZeroOne", "Cricket", "Overall"});
}

int DailyActivity::CountOfHigherThanPreviousDayStats80() const
{
    // Complements the strict `std::less` of the lower count, so a tie is counted once: against 50,
    // the games 40, 50 and 60 give 2 higher and 1 lower.
    return CountGames(DayStatsOf80, std::greater_equal(), PreviousDayStatsOf80);
}

int DailyActivity::CountOfLowerThanPreviousDayStats80() const
{
    return CountGames(DayStatsOf80, std::less(), PreviousDayStatsOf80);
}

int DailyActivity::CountOfHigherThanPreviousDayStats100() const
{
    return CountGames(DayStatsOf100, std::greater_equal(), PreviousDayStatsOf100);
}

int DailyActivity::CountOfLowerThanPreviousDayStats100() const
{
    return CountGames(DayStatsOf100, std::less(), PreviousDayStatsOf100);
}

float DailyActivity::AverageStatsOf80() const
{
    return Mean(DayStatsOf80);
}

float DailyActivity::AverageStatsOf100() const
{
    return Mean(DayStatsOf100);
}

MonthlyActivity::MonthlyActivity(int year, int month) : _year(year), _month(month)
{
    const int dayCount = DateTime::DaysInMonth(year, month);
    for (int day = 1; day <= dayCount; ++day)
        _dailyActivities.push_back({.Date = DateTime(year, month, day)});
}

DateTime MonthlyActivity::FirstDay() const
{
    return At(_dailyActivities, 0).Date;
}

DateTime MonthlyActivity::LastDay() const
{
    return At(_dailyActivities, DayCount() - 1).Date;
}

int MonthlyActivity::WeekCount() const
{
    return DateTimeHelper::GetWeekCount(_year, _month);
}

bool MonthlyActivity::CurrentMonth() const
{
    // The clock is read once, so year and month belong to the same instant even at the turn of a
    // month.
    const DateTime now = DateTime::Now();
    return now.Year() == _year && now.Month() == _month;
}

void MonthlyActivity::ReplaceDailyActivity(DailyActivity activity, int day)
{
    // The activity's own `Date` must fall on `day`. If an entry dated the 5th were stored for the
    // 4th, a later search for day 4 would throw.
    _dailyActivities[IndexOf(day)] = std::move(activity);
}

QString MonthlyActivity::ToString() const
{
    return u"MonthlyActivity: %1/%2"_s.arg(_year).arg(_month);
}

std::size_t MonthlyActivity::IndexOf(int day) const
{
    // Only the day of the month is compared, not the month or year.
    const auto entry = std::ranges::find(_dailyActivities, day,
                                         [](const DailyActivity& activity) { return activity.Date.Day(); });
    if (entry == _dailyActivities.end())
        throw NoDailyActivity();
    return static_cast<std::size_t>(entry - _dailyActivities.begin());
}

} // namespace kemu::domain
