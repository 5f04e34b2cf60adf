/*
 * Requests for a player's activity: today's figures, a whole month for the calendar, and the two
 * portals. Each request posts its query, waits for the answer and converts it through DayFigures,
 * a common form that hides whether the server sent games or a rating. From there ToDay, ToMonth
 * and ToPortal build the domain objects.
 */
#include "requests/playdata/ActivityRequests.h"

#include "foundation/DateTimeHelper.h"
#include "graphql/DateTimeJson.h"
#include "graphql/responses/GetCricketActivityListResponse.h"
#include "graphql/responses/GetCricketActivityResponse.h"
#include "graphql/responses/GetOverallRatingInformationListResponse.h"
#include "graphql/responses/GetZeroOneActivityListResponse.h"
#include "graphql/responses/GetZeroOneActivityResponse.h"
#include "graphql/responses/TodaysCricketActivityResponse.h"
#include "graphql/responses/TodaysOverallRatingResponse.h"
#include "graphql/responses/TodaysZeroOneActivityResponse.h"
#include "graphql/types/CricketActivity.h"
#include "graphql/types/OverallRatingInformation.h"
#include "graphql/types/ZeroOneActivity.h"
#include "requests/mappers/Figures.h"
#include "requests/playdata/Inputs.h"
#include "requests/playdata/ScaleFigures.h"

namespace kemu::requests {

namespace {

// The figures of one day on both scales, next to those of the day before. Entries holds one item
// per game, or a single item for a rating.
struct DayFigures
{
    ScaleFigures PreviousDay;
    std::vector<ScaleFigures> Entries;
};

// Serves the 01 and Cricket activities, which name these fields alike. For a rating the overload
// below is chosen, as a plain function wins over a template that matches equally well.
template <typename Activity>
DayFigures DayFiguresOf(const Activity& activity)
{
    DayFigures day{.PreviousDay = FiguresOf(Require(activity.statsOfPreviousDay))};
    for (const auto& game : Require(activity.playedGamesStatsList))
        day.Entries.push_back(FiguresOf(Require(game)));
    return day;
}

/// A day without a rating has a rating of 0.
DayFigures DayFiguresOf(const GraphQLTypes::OverallRatingInformation& ratings)
{
    // Yields exactly one entry even when there is no rating, so a list made from it is never
    // empty, unlike that of a day without games.
    return {FiguresOf(Require(ratings.ratingOfThePreviousDay)),
            {ratings.ratingOfTheDay ? FiguresOf(*ratings.ratingOfTheDay) : ScaleFigures()}};
}

// The member pointer selects the 80 or the 100 scale, and Number the precision: float for the
// calendar, double for the portals.
template <typename Number>
std::vector<Number> EntriesOn(double ScaleFigures::* scale, const DayFigures& day)
{
    std::vector<Number> values;
    values.reserve(day.Entries.size());
    for (const ScaleFigures& entry : day.Entries) {
        // Decided at compile time, so the portal's doubles are passed on as they are and only the
        // calendar's values go through Single.
        if constexpr (std::is_same_v<Number, float>)
            values.push_back(Single(entry.*scale));
        else
            values.push_back(entry.*scale);
    }
    return values;
}

// The date comes from the caller, as nothing in the activity is read for it.
template <typename Activity>
domain::DailyActivity ToDay(const DateTime& date, const graphql::Ref<Activity>& activity)
{
    const DayFigures day = DayFiguresOf(Require(activity));
    return {
        .Date = date,
        .PreviousDayStatsOf80 = Single(day.PreviousDay.Of80),
        .PreviousDayStatsOf100 = Single(day.PreviousDay.Of100),
        .DayStatsOf80 = EntriesOn<float>(&ScaleFigures::Of80, day),
        .DayStatsOf100 = EntriesOn<float>(&ScaleFigures::Of100, day),
    };
}

/// An entry beyond the month's last day has no date, and fails the request.
template <typename Activity>
domain::MonthlyActivity ToMonth(const DateTime& start, const graphql::List<graphql::Ref<Activity>>& days)
{
    domain::MonthlyActivity month(start.Year(), start.Month());
    // The place in the list is the date: the first entry is day 1, the second day 2. An entry must
    // therefore not be skipped, or all later ones would move to a wrong day. If the list is short,
    // the remaining days stay as the new month set them up.
    int day = 0;
    for (const auto& activity : Require(days)) {
        ++day;
        month.ReplaceDailyActivity(ToDay(DateTime(start.Year(), start.Month(), day), activity), day);
    }
    return month;
}

template <typename Portal, typename Activity>
Portal ToPortal(const graphql::Ref<Activity>& activity)
{
    const DayFigures day = DayFiguresOf(Require(activity));
    // Filled by position, so both portal types must begin with the same four members in this
    // order: the two lists, then the two figures of the previous day, 80 before 100 each time.
    return {EntriesOn<double>(&ScaleFigures::Of80, day), EntriesOn<double>(&ScaleFigures::Of100, day),
            day.PreviousDay.Of80, day.PreviousDay.Of100};
}

// The same variables serve both portals. The start of the day is converted to server time here, a
// step that TodaysActivityRequest does not take.
Json PortalVariables()
{
    return Input({{"playerId", CurrentPlayerId()},
                  {"date", DateTimeHelper::ToServerTime(DateTimeHelper::GetDayBeginTime())}});
}

} // namespace

Json TodaysActivityRequest::args() const
{
    return Input({{"playerId", CurrentPlayerId()}, {"date", DateTimeHelper::GetDayBeginTime()}});
}

Task<domain::DailyActivity> GetTodaysZeroOneActivity::CallAPIAction(std::stop_token token)
{
    const auto answer =
        co_await PostAsync<graphql::TodaysZeroOneActivityResponse>(APIName::TodaysZeroOneActivity, token);
    // The clock is read once the answer has arrived, not when the request was sent.
    co_return ToDay(DateTime::Now(), answer.get_zero_one_activity);
}

Task<domain::DailyActivity> GetTodaysCricketActivity::CallAPIAction(std::stop_token token)
{
    const auto answer =
        co_await PostAsync<graphql::TodaysCricketActivityResponse>(APIName::TodaysCricketActivity, token);
    co_return ToDay(DateTime::Now(), answer.get_cricket_activity);
}

Task<domain::DailyActivity> GetTodaysOverallRating::CallAPIAction(std::stop_token token)
{
    const auto answer =
        co_await PostAsync<graphql::TodaysOverallRatingResponse>(APIName::TodaysOverallRating, token);
    // Picks the rating overload of DayFiguresOf, so the day holds one entry on each scale.
    co_return ToDay(DateTime::Now(), answer.get_overall_rating_information);
}

// Both members come from the same year and month, so the start and the number of days asked for
// cannot disagree: February of a leap year asks for 29.
MonthlyActivityRequest::MonthlyActivityRequest(int year, int month)
    : _startDate(year, month, 1)
    , _countOfDayOnMonth(DateTime::DaysInMonth(year, month))
{}

Json MonthlyActivityRequest::args() const
{
    // The start is converted to UTC first and then to server time, while _startDate itself stays
    // unchanged for dating the answer.
    return Input({{"playerId", CurrentPlayerId()},
                  {"startDate", DateTimeHelper::ToServerTime(_startDate.ToUtc())},
                  {"days", _countOfDayOnMonth}});
}

Task<domain::MonthlyActivity> GetZeroOneMonthlyActivity::CallAPIAction(std::stop_token token)
{
    const auto answer =
        co_await PostAsync<graphql::GetZeroOneActivityListResponse>(APIName::GetZeroOneActivityList, token);
    // The days are dated from the month that was asked for, so the answer has to begin with its
    // first day.
    co_return ToMonth(StartDate(), answer.get_zero_one_activity_list);
}

Task<domain::MonthlyActivity> GetCricketMonthlyActivity::CallAPIAction(std::stop_token token)
{
    const auto answer =
        co_await PostAsync<graphql::GetCricketActivityListResponse>(APIName::GetCricketActivityList, token);
    co_return ToMonth(StartDate(), answer.get_cricket_activity_list);
}

Task<domain::MonthlyActivity> GetOverallMonthlyRating::CallAPIAction(std::stop_token token)
{
    const auto answer = co_await PostAsync<graphql::GetOverallRatingInformationListResponse>(
        APIName::GetOverallRatingInformationList, token);
    // Days without a rating still take their place in the list, with figures of 0, so the dates
    // after them stay right.
    co_return ToMonth(StartDate(), answer.get_overall_rating_information_list);
}

Json GetZeroOneActivity::args() const
{
    return PortalVariables();
}

Task<domain::ZeroOnePortal> GetZeroOneActivity::CallAPIAction(std::stop_token token)
{
    const auto answer =
        co_await PostAsync<graphql::GetZeroOneActivityResponse>(APIName::GetZeroOneActivity, token);
    // The portal type is spelled out because it appears only as the result and cannot be deduced;
    // the activity type is taken from the argument.
    co_return ToPortal<domain::ZeroOnePortal>(answer.get_zero_one_activity);
}

Json GetCricketActivity::args() const
{
    return PortalVariables();
}

Task<domain::CricketPortal> GetCricketActivity::CallAPIAction(std::stop_token token)
{
    const auto answer =
        co_await PostAsync<graphql::GetCricketActivityResponse>(APIName::GetCricketActivity, token);
    co_return ToPortal<domain::CricketPortal>(answer.get_cricket_activity);
}

} // namespace kemu::requests
