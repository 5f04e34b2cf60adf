/*
 * Checks the summary of a player's practice games and awards, and the separate analysis of awards
 * by day, month and total. Fetching GetPlayData has a side effect: it puts a fresh object in place
 * of the user's current player. Tests therefore hold on to the old pointer or switch players
 * around the fetch to see what was replaced. The award tests set the clocks first, because the
 * date ranges sent are worked out from the local time.
 */
#include "requests/playdata/SummaryRequests.h"

#include "PlayDataTesting.h"
#include "application/Errors.h"
#include "storage/CSVCountriesRepository.h"

#include <gmock/gmock.h>

namespace kemu::test {
namespace {

using domain::GameCode;
using requests::GetAwardsAnalysis;
using requests::GetPlayData;
using testing::ElementsAre;
using testing::FieldsAre;

class PlayDataSummary : public PlayData
{
protected:
    const domain::CountriesRepositoryPtr countries = storage::CSVCountriesRepository::Create();
};

TEST_F(PlayDataSummary, ReplacesTheCurrentPlayerAndNothingElse)
{
    // Keeping the pointer lets the test tell the same object from an equal one. A failed fetch
    // must leave that very object in place.
    const domain::PlayerPtr before = user->CurrentPlayer();
    sandbox.Fail(u"GetPlayData"_s, u"RDBError"_s);
    EXPECT_THROW(Fetch<GetPlayData>(countries), application::ApplicationError);
    EXPECT_EQ(user->CurrentPlayer(), before);

    const auto summary = Fetch<GetPlayData>(countries);
    EXPECT_NE(user->CurrentPlayer(), before);
    EXPECT_EQ(user->CurrentPlayer()->ID, before->ID);
    // The user's list still holds the old object, so after a fetch the current and the listed
    // player are two objects with one id.
    EXPECT_EQ(user->FindPlayer(before->ID), before);
    for (const auto& practice : summary.PracticeDataList)
        EXPECT_GT(std::min(practice.Arg1, practice.Arg2), 0);

    SwitchToNewcomer();
    const auto empty = Fetch<GetPlayData>(countries);
    EXPECT_THAT(empty.PracticeDataList, testing::Each(FieldsAre(testing::_, false, 0, 0, false, 0, 0, 0)));
    EXPECT_THAT(empty, FieldsAre(testing::SizeIs(7), 0, 0, 0, 0));
}

TEST_F(PlayDataSummary, ALateAnswerDoesNotUndoASwitchOfPlayer)
{
    const QString operation = u"GetPlayData"_s;
    sandbox.Hold(operation);
    const auto summary = requests::FetchAsync(std::make_shared<GetPlayData>(countries));
    // The request has to reach the server before the switch, or the answer would not be late. That
    // is also why it is fetched asynchronously: the test must go on while the answer is held back.
    WaitUntil([&] { return sandbox.CountReceived(operation) == 1; });

    SwitchToNewcomer();
    sandbox.Release();
    Await(summary);

    EXPECT_EQ(user->CurrentPlayer()->ID, PlayerWhoNeverPlayed);
}

TEST_F(PlayDataSummary, SumsUpEachPracticeGameAndPicksTheFirstOfTheMostFrequentAwards)
{
    // The averages of the last 10 games are set above, equal to or below those of the last 30 to
    // steer the flags: 520 against 510 is a rise, 200 against 200 is not, and Delta Shoot has no
    // last-10 figure at all.
    Json data = Json::parse(R"({
        "avgLast10": {"countUpFatBull": 600, "countUpSeparatedBull": 520, "cricketCountUp": 301, "halfIt": 200, "rotation": 9},
        "avgLast30": {"countUpFatBull": 610, "countUpSeparatedBull": 510, "cricketCountUp": 300, "halfIt": 200, "deltaShoot": 150, "rotation": 8},
        "bestScore": {"countUp": 903, "countUpFatBull": 902, "countUpSeparatedBull": 901, "cricketCountUp": 500, "halfIt": 400, "deltaShoot": 350},
        "award": {"black": 2, "ton80": 5, "bed": 5, "lowton": 4, "doubleBull": 4, "singleBull": 6, "mark6": 11, "mark5": 11},
        "rotationAnalysisResultLast30": {"finishRoundCountAverage": 18.5, "continuousRoundRateAverage": 0.25},
        "targetBullAnalysisResultLast10": {"bullRateAverage": 0.6},
        "targetBullAnalysisResultLast30": {"bullRateAverage": 0.5, "hitInnerBullRateAverage": 0.125},
        "targetTwentyAnalysisResultLast10": {"target20RateAverage": 0.75},
        "targetTwentyAnalysisResultLast30": {"target20RateAverage": 0.75, "target20TripleRateAverage": 0.25}})");
    // The player is taken from the sandbox's record, since the fetch also builds the new current
    // player from this answer.
    data["player"] = sandbox.Control(u"player"_s, {{"id", 1}});
    sandbox.AnswerData({}, data);

    const auto summary = Fetch<GetPlayData>(countries);
    // The two averages shown are those of the last 30 games. Count-Up alone fills the second half,
    // with the separate bull's flag and average and then the best scores for both bulls. Rotation
    // shows 18.5 and 25, but its flag comes from 9 against 8.
    EXPECT_THAT(summary.PracticeDataList,
                ElementsAre(FieldsAre(GameCode::CountUp, false, 610, 903, true, 510, 902, 901),
                            FieldsAre(GameCode::CRCountUp, true, 300, 500, false, 0, 0, 0),
                            FieldsAre(GameCode::HalfIt, false, 200, 400, false, 0, 0, 0),
                            FieldsAre(GameCode::DeltaShoot, false, 150, 350, false, 0, 0, 0),
                            FieldsAre(GameCode::Rotation, true, 18.5, 25, false, 0, 0, 0),
                            FieldsAre(GameCode::TargetBull, true, 50, 12.5, false, 0, 0, 0),
                            FieldsAre(GameCode::Target20, false, 75, 25, false, 0, 0, 0)));
    // These are two pairs of position and count. Ton 80 and bed both have 5, and ton 80 stands
    // earlier, at 1. Six marks at position 6 ties with five marks at 11 and beats the bulls, which
    // total 6 + 4 = 10.
    EXPECT_THAT(summary, FieldsAre(testing::_, 1, 5, 6, 11));
}

TEST_F(PlayDataSummary, AwardWindowsFollowTheLocalCalendarAcrossADaylightSavingChange)
{
    // A day of 23 hours, in a month that begins at UTC-5 and ends at UTC-4.
    SetDeviceClock("America/New_York", u"2024-03-10T20:15:00Z"_s);
    // Both clocks show the same instant, 16:15 in New York, so the awards counted as today's match
    // the range the device asks for.
    sandbox.Control(u"setClock"_s, {{"now", "2024-03-10T20:15:00Z"}});

    const auto awards = Fetch<GetAwardsAnalysis>();
    // The day starts at local midnight, 05:00 UTC, and ends one second before the next one, which
    // is 04:00 UTC after the change. Adding 24 hours to the start would end an hour too late.
    EXPECT_EQ(Json::parse(Sent()), Json::parse(R"({
        "inputDay": {"playerId": 1,
                     "dateRange": {"startAt": "2024-03-10T05:00:00.000Z", "endAt": "2024-03-11T03:59:59.000Z"}},
        "inputMonth": {"playerId": 1,
                       "dateRange": {"startAt": "2024-03-01T05:00:00.000Z", "endAt": "2024-04-01T03:59:59.059Z"}},
        "inputTotal": {"playerId": 1, "dateRange": null}})"));
    EXPECT_LT(awards.TodayHitAwardsList.at(0), awards.MonthHitAwardsList.at(0));
    EXPECT_LT(awards.MonthMovieAwardsList.at(5), awards.TotalMovieAwardsList.at(5));

    // The summary's range stops at the present moment and not at the end of the day, yet it finds
    // the same count.
    EXPECT_EQ(Fetch<GetPlayData>(countries).HitAwardCount, awards.TodayHitAwardsList.at(0));
    EXPECT_THAT(Sent(), testing::HasSubstr(
                            R"({"startAt":"2024-03-10T05:00:00.000Z","endAt":"2024-03-10T20:15:00.000Z"})"));
}

TEST_F(PlayDataSummary, AwardsStandInTheOrderOfTheirNames)
{
    const auto awards = FetchAnswered<GetAwardsAnalysis>(R"({"today": {}, "thisMonth": {}, "total": {
        "black": 1, "ton80": 2, "bed": 3, "whitehorse": 4, "highton": 5, "hat": 6, "lowton": 7,
        "singleBull": 20, "doubleBull": 10, "mark9": 9, "mark8": 8, "mark7": 7, "mark6": 6, "mark5": 5}})");
    EXPECT_THAT(awards.TotalMovieAwardsList, ElementsAre(1, 2, 3, 4, 5, 6, 7));
    // The first entry is the sum of single and double bulls, 20 + 10 = 30, and the two follow on
    // their own.
    EXPECT_THAT(awards.TotalHitAwardsList, ElementsAre(30, 20, 10, 9, 8, 7, 6, 5));
    // An empty group is accepted, but leaving out thisMonth fails the request.
    EXPECT_THROW(FetchAnswered<GetAwardsAnalysis>(R"({"today": {}, "total": {}})"), application::SystemError);
}

} // namespace
} // namespace kemu::test
