/*
 * Checks the averages over the latest 30 games: two requests for a single kind of game, which take
 * a player's id, and an overall one, which takes none and answers for the current player. Real
 * answers are compared with the averages in the server's record, within 0.01.
 */
#include "requests/playdata/Latest30GamesRequests.h"

#include "PlayDataTesting.h"
#include "application/Errors.h"

namespace kemu::test {
namespace {

using namespace requests;

using Latest30Games = PlayData;

TEST_F(Latest30Games, AverageToThePlayersRecord)
{
    EXPECT_NEAR(Fetch<Get01Latest30GamesStats>(RivalAccount.MainPlayer155).AveragePPR(),
                OnRecord(RivalAccount.MainPlayer155, "ppr"), 0.01);
    EXPECT_NEAR(Fetch<GetCRLatest30GamesStats>(RivalAccount.MainPlayer155).AverageMPR100(),
                OnRecord(RivalAccount.MainPlayer155, "mpr_100"), 0.01);

    const auto overall = Fetch<GetOverallLatest30GamesStats>();
    EXPECT_NEAR(overall.AveragePPD(), OnRecord(DemoAccount.MainPlayer155, "ppd_100"), 0.01);
    EXPECT_NEAR(overall.AverageMPR80(), OnRecord(DemoAccount.MainPlayer155, "mpr"), 0.01);
}

TEST_F(Latest30Games, APlayerWhoNeverPlayedAveragesZero)
{
    SwitchToNewcomer();
    EXPECT_EQ(Fetch<Get01Latest30GamesStats>(PlayerWhoNeverPlayed).AveragePPR(), 0);
    const auto overall = Fetch<GetOverallLatest30GamesStats>();
    EXPECT_EQ(overall.AverageMPR80(), 0);
    // The list has 30 zeros and is not empty, so its length does not depend on the games played.
    EXPECT_EQ(overall.AllMPR80(), std::vector<float>(30));
}

TEST_F(Latest30Games, A31stGameIsIgnoredByOneSeriesAndFailsTheOverallRequest)
{
    // Counting the last game would show: (30 * 2 + 9) / 31 is about 2.23, not 2.
    Json games(30, Json{{"mpr80", 2}, {"mpr100", 1.5}});
    games.push_back({{"mpr80", 9}, {"mpr100", 9}});

    sandbox.AnswerData({}, {{"get_cricket_stats", games}});
    EXPECT_EQ(Fetch<GetCRLatest30GamesStats>(1).AverageMPR80(), 2);

    sandbox.AnswerData({}, {{"zeroOneStats", Json::array()}, {"cricketStats", games}});
    EXPECT_THROW(Fetch<GetOverallLatest30GamesStats>(), application::SystemError);
    // A null list is an error, unlike the record of a player without games, which averages 0.
    EXPECT_THROW(FetchAnswered<Get01Latest30GamesStats>(R"({"get_zero_one_stats": null})", 1),
                 application::SystemError);
}

} // namespace
} // namespace kemu::test
