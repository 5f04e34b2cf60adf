/*
 * Draws the random activity behind the calendar and portal mocks. A month is put together from the
 * same daily draw that serves a single day, so both follow the same ranges for a calendar type.
 */
#include "requests/mock/ActivityMockRequests.h"

#include "platform/Checked.h"
#include "requests/mock/Draws.h"

#include <array>

namespace kemu::requests {

using namespace Draws;

namespace {

/// By `CalendarType`: a 01 average, a Cricket average, a rating.
constexpr std::array FigureRanges{FloatRange(10, 150), FloatRange(0.3F, 7), FloatRange(1, 20)};

std::vector<double> DrawTodaysGames(float best)
{
    return List<double>(Integer(15, 60), FloatRange(0, best));
}

} // namespace

domain::DailyActivity detail::DrawDay(domain::CalendarType type, const DateTime& date)
{
    // The numeric value of the type is the index, so FigureRanges must stay in the order of the
    // enumeration.
    const FloatRange range = At(FigureRanges, static_cast<int>(type));
    // Drawn twice, so that quiet days are commoner than busy ones.
    const int games = Integer(0, Integer(1, 30));
    // Both scales get the same number of games, and a count of 0 leaves both lists empty.
    return {
        .Date = date,
        .PreviousDayStatsOf80 = range.PickRandom(),
        .PreviousDayStatsOf100 = range.PickRandom(),
        .DayStatsOf80 = List<float>(games, range),
        .DayStatsOf100 = List<float>(games, range),
    };
}

domain::MonthlyActivity detail::DrawMonth(domain::CalendarType type, const DateTime& startDate)
{
    domain::MonthlyActivity month(startDate.Year(), startDate.Month());
    // Days count from 1 but offsets from 0, so startDate has to be the first of the month: day 1
    // adds nothing, day 31 adds 30.
    for (int day = 1; day <= month.DayCount(); ++day)
        month.ReplaceDailyActivity(DrawDay(type, startDate.AddDays(day - 1)), day);
    return month;
}

domain::ZeroOnePortal GetZeroOnePortalMockRequest::Draw() const
{
    return {.TodayPPR80List = DrawTodaysGames(180)};
}

domain::CricketPortal GetCricketPortalMockRequest::Draw() const
{
    return {.TodayMPR80List = DrawTodaysGames(9)};
}

} // namespace kemu::requests
