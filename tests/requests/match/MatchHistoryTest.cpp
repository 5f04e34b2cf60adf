#include "application/Errors.h"
#include "platform/WallClock.h"
#include "requests/match/MatchHistoryRequests.h"
#include "support/requests/SignedIn.h"

namespace kemu::test {
namespace {

using namespace requests;
using domain::HistoryGameType;

class MatchHistory : public SignedIn
{
protected:
    MatchHistory() { sandbox.Control(u"setClock"_s, {{"now", "2024-03-01T23:30:00Z"}}); }

    bool HasWon(const domain::MatchInfo& match) const
    {
        return std::ranges::any_of(match.Legs[0].MatchPlayUnitList, [&](const domain::UnitInfo& unit) {
            return unit.ID == match.WinnerUnitId && std::ranges::any_of(unit.Players, [&](const auto& entry) {
                       return *entry.Player == *user->CurrentPlayer();
                   });
        });
    }

    const DateTime now{2024, 3, 1, 23, 30, 0, 0, DateTimeKind::Utc};
};

/// A finished match of Cricket legs with these winners, 0 standing for none.
Json MatchWonBy(const char* id, const std::vector<int>& winners, int playerId = 1)
{
    const Json entry{{"id", playerId}, {"name", "Server's name"}};
    const Json units{{{"id", 2}, {"throwingIndex", 1}, {"playersAndResults", Json::array()}},
                     {{"id", 1}, {"throwingIndex", 0}, {"playersAndResults", Json::array({entry})}}};
    Json legs = Json::array();
    for (const int winner : winners) {
        legs.push_back({{"gameCode", "Cricket"},
                        {"winnerUnitId", winner > 0 ? Json(winner) : Json()},
                        {"option", Json::object()},
                        {"units", units}});
    }
    return {{"id", id}, {"isFinished", true}, {"legs", legs}};
}

TEST_F(MatchHistory, TheDaysLeadBackThroughWeeksAndAgreeWithTheirMatches)
{
    for (const auto game : {HistoryGameType::ZeroOne, HistoryGameType::Cricket, HistoryGameType::Medley}) {
        int days = 0;
        for (std::optional<DateTime> date = now; date; ++days) {
            const auto day = Fetch<MatchesHistoryPortal>(0, date, game);
            const auto matches = Fetch<MatchesHistoryList>(day.MatchesIdList.value()).MatchesList;
            EXPECT_EQ(std::ssize(matches), day.WinMatchesCount + day.LoseMatchesCount);
            EXPECT_EQ(std::ranges::count_if(matches, [this](const auto& match) { return HasWon(match); }),
                      day.WinMatchesCount);
            date = day.PreviousDate;
        }
        EXPECT_GT(days, 14);
    }
}

TEST_F(MatchHistory, ADayIsAskedForInUtcAndShownInLocalTime)
{
    WallClock::SetZone(QTimeZone("Asia/Tokyo"));
    EXPECT_EQ(Fetch<MatchesHistoryPortal>(0, now, HistoryGameType::Cricket).GameTime,
              DateTime(2024, 3, 2, 8, 30, 0));
    EXPECT_EQ(ToJsonText(sandbox.LastVariables(u"MatchesHistoryPortal"_s)),
              R"({"input":{"playerId":1,"date":"2024-03-01T23:30:00.000Z","game":"Cricket"}})");

    const auto today = Fetch<SelfTodayMatchHistory>(now);
    EXPECT_GE(today.WinMatchesCount + today.LoseMatchesCount, 3);
    EXPECT_THROW(Fetch<SelfTodayMatchHistory>(std::nullopt), application::SystemError);
}

TEST_F(MatchHistory, TheDartsOfADetailAddUpAndAMatchInProgressHasNone)
{
    const auto ids = Fetch<MatchesHistoryPortal>(0, now, HistoryGameType::ZeroOne).MatchesIdList.value();
    EXPECT_THAT(
        [&] { Fetch<MatchesHistoryDetail>(u"1-0-0"_s); },
        testing::ThrowsMessage<application::SystemError>(testing::StrEq("This match is not finished yet.")));

    const auto match = Fetch<MatchesHistoryDetail>(Fetch<MatchesHistoryList>(ids).MatchesList.at(0).ID);
    const domain::LegInfo& leg = match.Legs.at(0);
    for (const domain::UnitInfo& unit : leg.MatchPlayUnitList) {
        int thrown = 0;
        for (const auto& [round, darts] : unit.GetUnitActualHitAreaKeyList()) {
            for (const domain::Segment& dart : darts)
                thrown += dart.IsBull() ? 50 : dart.BasicScore();
        }
        EXPECT_EQ(unit.Score == 0, unit.ID == match.WinnerUnitId);
        // Darts of a bust were thrown but did not count.
        EXPECT_GE(thrown, FinishScore(leg.GameCode) - unit.Score.value());
        EXPECT_EQ(unit.Players.at(0).AwardCountList.value().size(), domain::AllAwards.size());
    }
}

TEST_F(MatchHistory, TwoOpponentsRecordsMirrorEachOther)
{
    const auto ours = Fetch<WinAndLoseCount>(RivalAccount.MainPlayer155);
    SignInAs(RivalAccount);
    EXPECT_GT(ours.ToTalCount(), 0);
    EXPECT_EQ(Fetch<WinAndLoseCount>(DemoAccount.MainPlayer155),
              (domain::WinAndLoseData{ours.ZeroOneLoseCount, ours.ZeroOneWinCount, ours.CricketLoseCount,
                                      ours.CricketWinCount}));
}

TEST_F(MatchHistory, TheWinnerComesFromTheLegsAndUndecidedMatchesAreLeftOut)
{
    sandbox.AnswerData(u"MatchesHistoryList"_s,
                       {{"matches",
                         {MatchWonBy("most", {1, 2, 1}, -3), MatchWonBy("tie", {2, 1}, INT_MIN),
                          MatchWonBy("open", {0, 0, 1}), MatchWonBy("legless", {})}}});
    const auto matches = Fetch<MatchesHistoryList>(std::vector<QString>()).MatchesList;

    ASSERT_EQ(matches.size(), 2U);
    EXPECT_EQ(matches[0].WinnerUnitId, 1);
    EXPECT_EQ(matches[1].WinnerUnitId, 2);
    EXPECT_EQ(matches[0].Legs[0].MatchPlayUnitList[0].Players.at(0).Player->NickName.Value, u"FreeGuest3"_s);
    EXPECT_EQ(matches[0].Legs[0].Option->OutCondition, std::nullopt);
    EXPECT_TRUE(ConsoleText().contains(u"WinnerUnitId is null. MatchId: legless"));
}

} // namespace
} // namespace kemu::test
