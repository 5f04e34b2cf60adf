/*
 * Checks what a match can tell from its legs and its sides. The helpers build small matches and
 * units, so a case needs only the leg winners or the dart counts. Format and win counts are
 * derived from the leg winners, and the round list is made by interleaving the darts of a unit's
 * players.
 */
#include "domain/match/MatchInfo.h"
#include "domain/match/MatchSummaries.h"
#include "platform/Exception.h"
#include "support/platform/Testing.h"

#include <climits>

namespace kemu::test {

using namespace domain;
using testing::ElementsAre;

namespace {

MatchInfo WonBySeven(std::initializer_list<std::optional<int>> legWinners)
{
    MatchInfo match{.WinnerUnitId = 7};
    // Side 3 is listed first but throws second, so a lookup by list position instead of
    // ThrowingIndex would return the wrong side.
    const std::vector<UnitInfo> sides{{.ID = 3, .ThrowingIndex = 1}, {.ID = 7, .ThrowingIndex = 0}};
    for (const auto winner : legWinners)
        match.Legs.emplace_back(u"leg"_s, GameCode::StandardCR, winner, std::nullopt, sides);
    return match;
}

/// Every dart of the n-th player hits the treble n; a round reads as those numbers.
std::vector<QString> Rounds(std::initializer_list<int> dartCounts)
{
    UnitInfo unit;
    int number = 0;
    // The number advances for a player without darts too, so the second player still reads as 2
    // when the first has thrown nothing.
    for (const int count : dartCounts)
        unit.Players.push_back({.ActualHitAreaKeys = std::vector(count, Segment::Triple(++number))});

    std::vector<QString> rounds;
    for (const auto& [key, darts] : unit.GetUnitActualHitAreaKeyList()) {
        QString& round = rounds.emplace_back();
        // Keys must run 1, 2, 3 without gaps; the size already includes the round just added.
        EXPECT_EQ(key, std::ssize(rounds));
        for (const Segment& dart : darts)
            round += QString::number(dart.PositionCode);
    }
    return rounds;
}

} // namespace

TEST(MatchInfo, AMedleysFormatFollowsFromTheWinnersLegs)
{
    const MatchInfo match = WonBySeven({7, 3, std::nullopt, 7});
    // The winner took two legs, so two were required and the longest format is 2 * 2 - 1 = 3, even
    // though four legs are recorded. Three wins give 5 in the same way.
    EXPECT_EQ(match.MaxLegCount(), 3);
    EXPECT_EQ(match.RequiredLegCountToWin(), 2);
    EXPECT_EQ(WonBySeven({7, 7, 7}).MaxLegCount(), 5);
    // The count covers the first so many legs: 1 after three, since the second went to side 3 and
    // the third has no winner, and 2 after four. Numbers outside the list, -1 and 9, are clamped
    // and do not throw.
    for (const auto& [legs, wins] : {std::pair{-1, 0}, {0, 0}, {1, 1}, {3, 1}, {4, 2}, {9, 2}})
        EXPECT_EQ(match.TotalWinLegCountAt(7, legs), wins) << legs;
    EXPECT_EQ(match.TotalWinLegCountAt(3, 2), 1);
}

TEST(MatchInfo, ASingleLegCountsWhateverLegIsAskedFor)
{
    const MatchInfo match = WonBySeven({7});
    EXPECT_FALSE(match.IsMedleyMatch());
    EXPECT_EQ(match.RequiredLegCountToWin(), 1);
    // With a single leg the argument is ignored, so asking for zero legs still counts the win.
    EXPECT_EQ(match.TotalWinLegCountAt(7, 0), 1);
    EXPECT_EQ(match.TotalWinLegCountAt(3, 1), 0);
}

TEST(MatchInfo, FindsASideByItsThrowOrder)
{
    EXPECT_EQ(WonBySeven({7}).GetUnitOnFirstLegByThrowOrder(0).ID, 7);
    EXPECT_THROW(WonBySeven({7}).GetUnitOnFirstLegByThrowOrder(2), InvalidOperation);
    // Having no first leg is a different failure from having no side with that order, and throws
    // another type.
    EXPECT_THROW(WonBySeven({}).GetUnitOnFirstLegByThrowOrder(0), ArgumentOutOfRange);
}

TEST(LegInfo, TheStartScoreTellsWhich01GameItWas)
{
    const auto game = [](GameCode code, const QString& startScore) {
        return LegInfo({}, code, {}, LegOption{.StartScore = startScore}, {}).GameCode;
    };
    // The start score wins over the code passed in, but only for the plain 01 games: Freeze501
    // keeps its code despite 701. A plain 01 leg without options throws.
    EXPECT_EQ(game(GameCode::_901, u"1501"_s), GameCode::_1501);
    EXPECT_EQ(game(GameCode::_501, {}), GameCode::_301);
    EXPECT_EQ(game(GameCode::Freeze501, u"701"_s), GameCode::Freeze501);
    EXPECT_THROW(LegInfo({}, GameCode::_501, {}, std::nullopt, {}), MissingValue);
}

TEST(UnitInfo, PlayersTakeTurnsInRoundsOfThree)
{
    // Turns alternate three darts at a time, so 9 and 7 give three full rounds against two full
    // rounds and one dart.
    EXPECT_THAT(Rounds({9, 7}), ElementsAre(u"111"_s, u"222"_s, u"111"_s, u"222"_s, u"111"_s, u"2"_s));
    // The second player gets an empty fourth round after the first player's single dart. A first
    // player with no darts at all gets no rounds, as the next case shows.
    EXPECT_THAT(Rounds({4, 3}), ElementsAre(u"111"_s, u"222"_s, u"1"_s, QString()));
    EXPECT_THAT(Rounds({0, 4}), ElementsAre(u"222"_s, u"2"_s));
    EXPECT_THAT(Rounds({0}), ElementsAre());
}

TEST(UnitInfo, EachKindOfRoundNeedsItsOwnDarts)
{
    const UnitInfo unit{.Players = {{.VirtualHitAreaKeys = std::vector{Segment::BullIn()}}}};
    EXPECT_EQ(unit.GetUnitVirtualHitAreaKeyList(), (RoundDarts{{1, {Segment::BullIn()}}}));
    // Actual and virtual darts are separate lists; a missing actual list throws and is not
    // replaced by the virtual one.
    EXPECT_THROW(unit.GetUnitActualHitAreaKeyList(), MissingValue);
}

TEST(MatchRecords, HostileFiguresDoNoHarm)
{
    EXPECT_EQ((WinAndLoseData{3, 1, 2, 4}.ToTalCount()), 10);
    // The sum stops at INT_MAX; plain int addition would overflow, which is undefined behavior.
    EXPECT_EQ((WinAndLoseData{INT_MAX, INT_MAX, 2, 4}.ToTalCount()), INT_MAX);
    EXPECT_EQ(NameOf(Award::Mark5), u"Mark5"_s);
    EXPECT_THROW(NameOf(static_cast<Award>(12)), NotSupported);
}

} // namespace kemu::test
