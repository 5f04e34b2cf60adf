/*
 * Tests the requests for match history: the day portal, the list, the detail and the win and lose
 * counts. Some tests walk the sandbox's own matches and check that the figures agree with each
 * other; others build matches as JSON to reach ties, missing winners and missing records. The
 * portal yields the match ids that the list takes, and a list row yields the id that the detail
 * takes. The sandbox clock is set to the same instant as the fixture's date before each test.
 */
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
    // Must stay the same instant as `now` below. Half an hour before midnight UTC makes the date
    // differ between UTC and zones further east.
    MatchHistory() { sandbox.Control(u"setClock"_s, {{"now", "2024-03-01T23:30:00Z"}}); }

    // Finds the unit with the winner's id and looks for the current player in it, comparing
    // players by value, not by address. The units are read from the first leg, so the match must
    // have at least one.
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
    // Unit 2 is listed first but throws second, and only unit 1 has a player. A test that finds
    // the player in the first unit therefore also shows that units are ordered by throwingIndex.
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

// Each day names the previous one with matches, and the walk ends when there is none. The wins
// counted from the matches must equal the portal's figure, and wins plus losses must cover the
// whole list, so no match of a day may be undecided.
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
        // Makes sure that the walk did not end early: the history has to span more than two weeks'
        // worth of days.
        EXPECT_GT(days, 14);
    }
}

TEST_F(MatchHistory, ADayIsAskedForInUtcAndShownInLocalTime)
{
    // Tokyo is nine hours ahead of UTC, so 23:30 on 1 March is shown as 08:30 on 2 March, while
    // the date sent stays in UTC.
    WallClock::SetZone(QTimeZone("Asia/Tokyo"));
    EXPECT_EQ(Fetch<MatchesHistoryPortal>(0, now, HistoryGameType::Cricket).GameTime,
              DateTime(2024, 3, 2, 8, 30, 0));
    // The request was given 0 as its player, yet the id of the signed-in player, 1, is what goes
    // out.
    EXPECT_EQ(ToJsonText(sandbox.LastVariables(u"MatchesHistoryPortal"_s)),
              R"({"input":{"playerId":1,"date":"2024-03-01T23:30:00.000Z","game":"Cricket"}})");

    const auto today = Fetch<SelfTodayMatchHistory>(now);
    EXPECT_GE(today.WinMatchesCount + today.LoseMatchesCount, 3);
    EXPECT_THROW(Fetch<SelfTodayMatchHistory>(std::nullopt), application::SystemError);
}

TEST_F(MatchHistory, TheDartsOfADetailAddUpAndAMatchInProgressHasNone)
{
    const auto ids = Fetch<MatchesHistoryPortal>(0, now, HistoryGameType::ZeroOne).MatchesIdList.value();
    // In the sandbox this id belongs to a match still being played.
    EXPECT_THAT(
        [&] { Fetch<MatchesHistoryDetail>(u"1-0-0"_s); },
        testing::ThrowsMessage<application::SystemError>(testing::StrEq("This match is not finished yet.")));

    const auto match = Fetch<MatchesHistoryDetail>(Fetch<MatchesHistoryList>(ids).MatchesList.at(0).ID);
    const domain::LegInfo& leg = match.Legs.at(0);
    for (const domain::UnitInfo& unit : leg.MatchPlayUnitList) {
        int thrown = 0;
        // Adds up what was thrown in all rounds, counting any bull as 50.
        for (const auto& [round, darts] : unit.GetUnitActualHitAreaKeyList()) {
            for (const domain::Segment& dart : darts)
                thrown += dart.IsBull() ? 50 : dart.BasicScore();
        }
        // Scores count down, so exactly the winning unit stands at zero.
        EXPECT_EQ(unit.Score == 0, unit.ID == match.WinnerUnitId);
        // Darts of a bust were thrown but did not count.
        EXPECT_GE(thrown, FinishScore(leg.GameCode) - unit.Score.value());
        // Each award has an entry, including those the player did not hit.
        EXPECT_EQ(unit.Players.at(0).AwardCountList.value().size(), domain::AllAwards.size());
    }
}

// The first record has to be fetched before the sign-in changes, as each is asked for from the
// signed-in player's side. One player's wins are the other's losses, hence the swapped pairs.
TEST_F(MatchHistory, TwoOpponentsRecordsMirrorEachOther)
{
    const auto ours = Fetch<WinAndLoseCount>(RivalAccount.MainPlayer155);
    SignInAs(RivalAccount);
    // Without any matches the mirrored records would be equal at zero and prove nothing.
    EXPECT_GT(ours.ToTalCount(), 0);
    EXPECT_EQ(Fetch<WinAndLoseCount>(DemoAccount.MainPlayer155),
              (domain::WinAndLoseData{ours.ZeroOneLoseCount, ours.ZeroOneWinCount, ours.CricketLoseCount,
                                      ours.CricketWinCount}));
}

// Most legs decide. In "most" unit 1 leads by two legs to one; in "tie" each unit has one and unit
// 2, which won the first leg, is expected. "open" has two legs without a winner against one with,
// so it stays undecided although it is marked finished, and "legless" has nothing to count.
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
    // A player with a negative id is a guest: -3 becomes FreeGuest3 and the server's name is
    // ignored. INT_MIN in the other match is the edge case, as its positive counterpart does not
    // fit in an int.
    EXPECT_EQ(matches[0].Legs[0].MatchPlayUnitList[0].Players.at(0).Player->NickName.Value, u"FreeGuest3"_s);
    EXPECT_EQ(matches[0].Legs[0].Option->OutCondition, std::nullopt);
    // A match that is left out leaves a trace in the log with its id.
    EXPECT_TRUE(ConsoleText().contains(u"WinnerUnitId is null. MatchId: legless"));
}

TEST_F(MatchHistory, ADetailWithoutAWinnerFailsAndAnUnstatedConditionStaysUnstated)
{
    // Gives each player entry the result that a detail requires, then answers with the match. The
    // match is taken by value because it is changed here. The id asked for plays no part, so ids
    // in error messages come from the answer.
    const auto detailOf = [this](Json match) {
        for (Json& leg : match["legs"]) {
            for (Json& unit : leg["units"]) {
                for (Json& entry : unit["playersAndResults"]) {
                    entry["result"] = {{"stats", Json::object()},
                                       {"award", {{"ton80", 2}}},
                                       {"actualHitAreaKeys", {78, 83}},
                                       {"virtualHitAreaKeys", Json::array()}};
                }
            }
        }
        sandbox.AnswerData(u"MatchesHistoryDetail"_s, {{"match", match}});
        return Fetch<MatchesHistoryDetail>(u"asked"_s);
    };

    // The same two kinds of match that the list silently drops make a detail fail.
    for (const auto& [id, winners] :
         std::vector<std::pair<const char*, std::vector<int>>>{{"legless", {}}, {"open", {0, 0, 1}}}) {
        EXPECT_THAT(
            [&] { detailOf(MatchWonBy(id, winners)); },
            testing::ThrowsMessage<application::SystemError>(testing::StrEq(
                std::string("This match can not decide winner. but isFinished is True. MatchId: ") + id)));
    }

    Json match = MatchWonBy("stated", {1, 1}, INT_MIN);
    // The update replaces only the game code and the option; the leg keeps its winner and its
    // units.
    match["legs"][0].update(
        {{"gameCode", "ZeroOne"}, {"option", {{"startScore", "Z1101"}, {"inCondition", "MasterIn"}}}});
    match["legs"][1]["option"] = {{"outCondition", "None"}};
    const domain::MatchInfo detail = detailOf(match);

    const domain::LegInfo& zeroOne = detail.Legs.at(0);
    // The schema knows just ZeroOne, so the precise game is derived from the start score: Z1101
    // gives the game _1101 and the text 1101.
    EXPECT_EQ(zeroOne.GameCode, domain::GameCode::_1101);
    EXPECT_EQ(zeroOne.Option->StartScore, u"1101"_s);
    EXPECT_EQ(zeroOne.Option->InCondition, domain::ZeroOneInCondition::MasterIn);
    EXPECT_EQ(zeroOne.Option->OutCondition, std::nullopt);
    EXPECT_EQ(detail.Legs.at(1).Option->InCondition, std::nullopt);
    // None is a stated condition and differs from nullopt, which means that the server said
    // nothing.
    EXPECT_EQ(detail.Legs.at(1).Option->OutCondition, domain::ZeroOneOutCondition::None);
    EXPECT_EQ(detail.Legs.at(1).Option->StartScore, QString());

    const domain::HistoryUnitPlayer& guest = zeroOne.MatchPlayUnitList.at(0).Players.at(0);
    EXPECT_FALSE(guest.Player->NickName.Value.isEmpty());
    EXPECT_TRUE(guest.Player->KemuID.Value.isEmpty());
    // The codes 78 and 83 from the answer arrive as a triple 20 and an out, in the order thrown.
    EXPECT_EQ(guest.ActualHitAreaKeys, (std::vector{domain::Segment::Triple(20), domain::Segment::Out()}));
    EXPECT_EQ(guest.AwardCountList->at(1), (domain::AwardCount{domain::Award::Ton80, 2}));
}

TEST_F(MatchHistory, AnAbsentRecordIsASystemError)
{
    // Pairs an answer with the request that must reject it. The holes range from a missing
    // top-level record to a leg without units, and the last row has the ZeroOne counts but lacks
    // those for Cricket.
    const std::vector<std::pair<const char*, std::function<void()>>> requests{
        {R"({})", [&] { Fetch<MatchesHistoryPortal>(0, now, HistoryGameType::ZeroOne); }},
        {R"({"matches_of_day": {"winMatchesCount": 1}})",
         [&] { Fetch<MatchesHistoryPortal>(0, now, HistoryGameType::Medley); }},
        {R"({"matches_of_day": {"matches": [{}]}})",
         [&] { Fetch<MatchesHistoryPortal>(0, now, HistoryGameType::Cricket); }},
        {R"({})", [&] { Fetch<SelfTodayMatchHistory>(now); }},
        {R"({"matches": [null]})", [] { Fetch<MatchesHistoryList>(std::vector<QString>()); }},
        {R"({"matches": [{"id": "a", "isFinished": true}]})",
         [] { Fetch<MatchesHistoryList>(std::vector<QString>()); }},
        {R"({"matches": [{"id": "a", "isFinished": true, "legs": [null]}]})",
         [] { Fetch<MatchesHistoryList>(std::vector<QString>()); }},
        {R"({"matches": [{"id": "a", "isFinished": true, "legs": [{"gameCode": "Cricket", "winnerUnitId": 1, "option": {}}]}]})",
         [] { Fetch<MatchesHistoryList>(std::vector<QString>()); }},
        {R"({"match": null})", [] { Fetch<MatchesHistoryDetail>(u"a"_s); }},
        {R"({"win_and_lose_count": {"zeroOne": {"win": 1, "lose": 2}}})", [] { Fetch<WinAndLoseCount>(6); }},
    };

    for (const auto& [data, request] : requests) {
        // No operation is named, since the rows run different ones and each answer has to reach
        // whichever request follows.
        sandbox.AnswerData({}, Json::parse(data));
        EXPECT_THROW(request(), application::SystemError) << data;
    }

    // A detail needs each player's result, which a list row does without.
    Json match = MatchWonBy("plain", {1});
    sandbox.AnswerData({}, {{"matches", {match}}});
    EXPECT_EQ(Fetch<MatchesHistoryList>(std::vector<QString>()).MatchesList.size(), 1U);
    sandbox.AnswerData({}, {{"match", match}});
    EXPECT_THROW(Fetch<MatchesHistoryDetail>(u"plain"_s), application::SystemError);
}

} // namespace
} // namespace kemu::test
