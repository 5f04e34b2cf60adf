#pragma once

#include "platform/DateTime.h"

#include <QString>

#include <vector>

namespace kemu::domain {

enum class CalendarType
{
    ZeroOne = 0,
    Cricket = 1,
    Overall = 2
};

QString NameOf(CalendarType type);

/// One day of the activity calendar; `{.Date = day}` is a day without games.
struct DailyActivity
{
    DateTime Date;
    float PreviousDayStatsOf80 = 0;
    float PreviousDayStatsOf100 = 0;
    /// One figure per game; in the overall calendar, the day's rating alone.
    std::vector<float> DayStatsOf80;
    std::vector<float> DayStatsOf100;

    /// A game that ties with the previous day counts as higher.
    int CountOfHigherThanPreviousDayStats80() const;
    int CountOfLowerThanPreviousDayStats80() const;
    int CountOfHigherThanPreviousDayStats100() const;
    int CountOfLowerThanPreviousDayStats100() const;

    /// 0 for a day without games.
    float AverageStatsOf80() const;
    float AverageStatsOf100() const;
};

/// A month of the activity calendar, with exactly one entry per day.
class MonthlyActivity
{
public:
    /// Every day starts without games. Throws `ArgumentOutOfRange` for a month that does not exist.
    MonthlyActivity(int year, int month);

    int Year() const { return _year; }
    int Month() const { return _month; }
    const std::vector<DailyActivity>& DailyActivities() const { return _dailyActivities; }

    DateTime FirstDay() const;
    DateTime LastDay() const;
    /// Sunday is 0, Saturday 6.
    int FirstDayOfWeek() const { return FirstDay().DayOfWeek(); }
    int DayCount() const { return static_cast<int>(_dailyActivities.size()); }
    /// The rows of a grid whose weeks start on Sunday.
    int WeekCount() const;
    /// Whether the device's local date lies in this month.
    bool CurrentMonth() const;

    /// These throw `NoDailyActivity` for a day that the month lacks.
    const DailyActivity& FindDayActivity(int day) const { return _dailyActivities[IndexOf(day)]; }
    void ReplaceDailyActivity(DailyActivity activity, int day);

    QString ToString() const;

private:
    std::size_t IndexOf(int day) const;

    int _year;
    int _month;
    std::vector<DailyActivity> _dailyActivities;
};

} // namespace kemu::domain
