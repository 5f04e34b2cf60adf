/*
 * Tests the activity and rating requests behind the calendar, for today and for a whole month.
 * Days begin at local midnight but are sent in UTC, so several tests fix the device's time zone
 * and compare the exact input text. Others check that different requests tell of the same games,
 * and how empty, short, overlong or incomplete answers are treated. The player is looked up when a
 * request runs, not when it is created.
 */
#include "requests/playdata/ActivityRequests.h"

#include "PlayDataTesting.h"
#include "application/Errors.h"
#include "domain/Exceptions.h"

#include <gmock/gmock.h>

namespace kemu::test {
namespace {

using namespace requests;
using testing::ElementsAre;
using testing::IsEmpty;

using Activity = PlayData;

TEST_F(Activity, TheCalendarDayThePortalAndTheMonthTellOfTheSameGames)
{
    // Device and sandbox are set to the same instant, 20:30 on 20 December in Tokyo, so that both
    // mean the same day. Local midnight is then 15:00 UTC on the 19th, which is the date sent
    // below.
    SetDeviceClock("Asia/Tokyo", u"2026-12-20T11:30:00Z"_s);
    sandbox.Control(u"setClock"_s, {{"now", "2026-12-20T11:30:00Z"}});

    const auto zeroOne = Fetch<GetTodaysZeroOneActivity>();
    EXPECT_EQ(Sent(), R"({"input":{"playerId":1,"date":"2026-12-19T15:00:00Z"}})");
    const auto zeroOnePortal = Fetch<GetZeroOneActivity>();
    EXPECT_EQ(Sent(), R"({"input":{"playerId":1,"date":"2026-12-19T15:00:00.000Z"}})");
    const auto zeroOneInMonth = Fetch<GetZeroOneMonthlyActivity>(2026, 12).FindDayActivity(20);
    // The month begins at midnight on 1 December in Tokyo, which is still 30 November in UTC.
    EXPECT_EQ(Sent(), R"({"input":{"playerId":1,"startDate":"2026-11-30T15:00:00.000Z","days":31}})");

    ASSERT_FALSE(zeroOne.DayStatsOf80.empty());
    // Today's activity keeps the time of day, whereas a day of the month is dated at midnight.
    EXPECT_EQ(zeroOne.Date, DateTime(2026, 12, 20, 20, 30, 0));
    EXPECT_EQ(zeroOneInMonth.Date, DateTime(2026, 12, 20));
    EXPECT_EQ(zeroOne.DayStatsOf80, zeroOneInMonth.DayStatsOf80);
    // The portal holds doubles and the activity floats, so the portal's figure is narrowed before
    // comparing for equality.
    EXPECT_EQ(zeroOne.DayStatsOf100.at(0), static_cast<float>(zeroOnePortal.TodayPPD100List.at(0)));
    EXPECT_EQ(zeroOne.PreviousDayStatsOf80, static_cast<float>(zeroOnePortal.PPRBorderline));

    const auto cricket = Fetch<GetTodaysCricketActivity>();
    EXPECT_EQ(cricket.DayStatsOf80.at(0),
              static_cast<float>(Fetch<GetCricketActivity>().TodayMPR80List.at(0)));
    EXPECT_EQ(cricket.DayStatsOf100,
              Fetch<GetCricketMonthlyActivity>(2026, 12).FindDayActivity(20).DayStatsOf100);

    const auto rating = Fetch<GetTodaysOverallRating>();
    EXPECT_GT(rating.DayStatsOf100.at(0), rating.DayStatsOf80.at(0));
    EXPECT_EQ(rating.DayStatsOf80, Fetch<GetOverallMonthlyRating>(2026, 12).FindDayActivity(20).DayStatsOf80);
}

// New York moves its clocks forward at 02:00 on 10 March 2024. At the time set here the offset is
// already four hours, but that day's midnight was still at five, so 05:00 UTC is right. February
// keeps five hours and April four, whatever applies today.
TEST_F(Activity, AMonthStartsAtItsOwnOffsetWhateverTodaysIs)
{
    SetDeviceClock("America/New_York", u"2024-03-10T20:00:00Z"_s);

    Fetch<GetTodaysCricketActivity>();
    EXPECT_EQ(Sent(), R"({"input":{"playerId":1,"date":"2024-03-10T05:00:00Z"}})");
    Fetch<GetCricketMonthlyActivity>(2024, 2);
    EXPECT_EQ(Sent(), R"({"input":{"playerId":1,"startDate":"2024-02-01T05:00:00.000Z","days":29}})");
    Fetch<GetCricketMonthlyActivity>(2024, 4);
    EXPECT_EQ(Sent(), R"({"input":{"playerId":1,"startDate":"2024-04-01T04:00:00.000Z","days":30}})");
    // The month is checked on construction, before anything is fetched.
    EXPECT_THROW(GetCricketMonthlyActivity(2024, 13), ArgumentOutOfRange);
}

TEST_F(Activity, EachScaleKeepsItsFiguresInTheOrderPlayed)
{
    const char* data = R"({"get_zero_one_activity": {
        "playedGamesStatsList": [{"ppr80": 61.1, "ppd100": 19.5}, {"ppr80": 55, "ppd100": 17}],
        "statsOfPreviousDay": {"ppr80": 60, "ppd100": 18.1}}})";

    const auto day = FetchAnswered<GetTodaysZeroOneActivity>(data);
    // The literals are floats because 61.1 has no exact binary form: the double 61.1 would not
    // equal the stored float. The portal below holds doubles and is compared with plain literals.
    EXPECT_THAT(day.DayStatsOf80, ElementsAre(61.1F, 55));
    EXPECT_THAT(day.DayStatsOf100, ElementsAre(19.5, 17));
    EXPECT_EQ(day.PreviousDayStatsOf100, 18.1F);

    const auto portal = FetchAnswered<GetZeroOneActivity>(data);
    EXPECT_THAT(portal.TodayPPR80List, ElementsAre(61.1, 55));
    EXPECT_EQ(portal.PPRBorderline, 60);
    EXPECT_EQ(portal.PPDBorderline, 18.1);
}

TEST_F(Activity, AShortAnswerLeavesTheLaterDaysEmptyAndALongOneFails)
{
    const auto february = [&](std::size_t days) {
        // Json(days, day) builds an array of that many copies of the day.
        const Json day = {{"ratingOfTheDay", nullptr}, {"ratingOfThePreviousDay", {{"rating80", 7.5}}}};
        sandbox.AnswerData({}, {{"get_overall_rating_information_list", Json(days, day)}});
        return Fetch<GetOverallMonthlyRating>(2023, 2);
    };

    const auto month = february(10);
    EXPECT_EQ(month.FindDayActivity(10).PreviousDayStatsOf80, 7.5);
    // A day whose rating is null still holds a single 0, while day 11, which the answer does not
    // reach, has no entries at all.
    EXPECT_THAT(month.FindDayActivity(10).DayStatsOf80, ElementsAre(0));
    EXPECT_THAT(month.FindDayActivity(11).DayStatsOf80, IsEmpty());
    // February 2023 has 28 days, so 28 entries just fit and a 29th has no day to go to.
    EXPECT_NO_THROW(february(28));
    EXPECT_THROW(february(29), application::SystemError);
}

TEST_F(Activity, AMissingPartOfTheAnswerIsASystemError)
{
    // The holes are the whole record, the previous day's figures, the list of games, and one game
    // within the list.
    for (const char* data : {
             R"({"get_cricket_activity": null})",
             R"({"get_cricket_activity": {"playedGamesStatsList": []}})",
             R"({"get_cricket_activity": {"statsOfPreviousDay": {}}})",
             R"({"get_cricket_activity": {"playedGamesStatsList": [null], "statsOfPreviousDay": {}}})",
         }) {
        EXPECT_THROW(FetchAnswered<GetCricketActivity>(data), application::SystemError) << data;
    }
    EXPECT_THROW(FetchAnswered<GetTodaysOverallRating>(R"({"get_overall_rating_information": {}})"),
                 application::SystemError);
    EXPECT_THROW(FetchAnswered<GetZeroOneMonthlyActivity>("{}", 2024, 1), application::SystemError);
}

// The request is created under the first player but run after the switch, so the newcomer's empty
// day proves that the player is read at run time.
TEST_F(Activity, AsksForThePlayerWhoIsCurrentWhenItRuns)
{
    const auto request = std::make_shared<GetTodaysZeroOneActivity>();
    SwitchToNewcomer();
    const auto day = Await(FetchAsync(request));
    EXPECT_THAT(day.DayStatsOf80, IsEmpty());
    EXPECT_EQ(day.PreviousDayStatsOf80, 0);

    user->SetCurrentPlayer(nullptr);
    // The same request object is run again, now without a player. It fails with the domain's own
    // exception, and the count of 1 shows that this run sent nothing.
    EXPECT_THROW(Await(FetchAsync(request)), domain::NoCurrentPlayer);
    EXPECT_EQ(sandbox.CountReceived(u"TodaysZeroOneActivity"_s), 1);
}

} // namespace
} // namespace kemu::test
