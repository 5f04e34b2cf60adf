/*
 * Checks how a ranking entry becomes the texts and flags of a row. `RankingRow::Of` takes the
 * entry, whether it is the player's own row and whether it is on the first page. `NoRanking` takes
 * nothing and reads the signed-in user and the saved scale choice instead, so its test must set up
 * both before calling it.
 */
#include "ui/screens/community/ranking/RankingRow.h"

#include "application/ApplicationMemoryCache.h"
#include "domain/account/User.h"
#include "domain/rank/Rank.h"
#include "platform/Text.h"
#include "storage/preferences/PPDefaultStatsRepository.h"

#include <gtest/gtest.h>

namespace kemu::test {
namespace {

using ui::RankingRow;

// The two ranks differ on purpose, so a test can tell from the row which of them was read.
domain::RankingData Entry(int place, QString kemuId = u"jordan_t20"_s, QString name = u"Jordan"_s)
{
    return {.Player =
                domain::MakePlayer({.ID = 32, .KemuID = {std::move(kemuId)}, .NickName = {std::move(name)}}),
            .Score = 12,
            .RankingId = place,
            .Rank80 = u"SS"_s,
            .Rank100 = u"A"_s};
}

TEST(RankingRow, TheOwnPlaceIsANumberUpTo500AndAMarkBeyond)
{
    for (const auto& [place, beyond] : {std::pair{500, false}, std::pair{501, true}}) {
        const RankingRow own = RankingRow::Of(Entry(place), true, true);
        EXPECT_EQ(own.BeyondShown, beyond) << place;
        EXPECT_EQ(own.PlaceText, QString::number(place));
        EXPECT_FALSE(own.Tappable);
        // The limit concerns the own row alone: the same place 501 in another player's row isn't
        // marked as beyond.
        EXPECT_FALSE(RankingRow::Of(Entry(place), false, false).BeyondShown);
    }
}

TEST(RankingRow, TheTopThreeOfTheFirstPageHaveMedals)
{
    EXPECT_EQ(RankingRow::Of(Entry(1), false, true).Medal, 1);
    EXPECT_EQ(RankingRow::Of(Entry(3), false, true).Medal, 3);
    EXPECT_EQ(RankingRow::Of(Entry(4), false, true).Medal, 0);
    // The own row gets no medal, even in first place on the first page.
    EXPECT_EQ(RankingRow::Of(Entry(1), true, true).Medal, 0);
}

TEST(RankingRow, ADeletedAccountOpensNothingUnlessOnlyOneOfItsNamesSaysSo)
{
    const auto deleted = QString(RankingRow::DeletedPlayer);
    // Both the ID and the nickname must carry the deleted marker, because a live player may have
    // chosen one of them as a name.
    EXPECT_FALSE(RankingRow::Of(Entry(9, deleted, deleted), false, false).Tappable);
    EXPECT_TRUE(RankingRow::Of(Entry(9, deleted, u"Jordan"_s), false, false).Tappable);
    EXPECT_TRUE(RankingRow::Of(Entry(9, u"jordan_t20"_s, deleted), false, false).Tappable);
}

TEST(RankingRow, AnUnknownRankIsLeftBlank)
{
    auto entry = Entry(7);
    EXPECT_EQ(RankingRow::Of(entry, false, false).RankName, u"SS"_s);
    // No rank is called Z, so the name falls back to an empty text instead of showing the raw
    // value.
    entry.Rank80 = u"Z"_s;
    EXPECT_EQ(RankingRow::Of(entry, false, false).RankName, QString());
}

TEST(RankingRow, WithoutAPlaceTheOwnRowShowsTheRankOnTheScaleThePlayerReads)
{
    using domain::BoardSize;
    using domain::StatsType;
    struct Case
    {
        BoardSize Board;
        std::optional<StatsType> Chosen;
        domain::Rank Shown;
    };
    for (const auto& [board, chosen, shown] :
         {Case{BoardSize::Inch155, std::nullopt, domain::Rank::SS},
          Case{BoardSize::Inch132, std::nullopt, domain::Rank::A},
          Case{BoardSize::Inch155, StatsType::Use100, domain::Rank::A},
          Case{BoardSize::Inch132, StatsType::Use80, domain::Rank::SS}}) {
        domain::OverallStats stats(0, 0);
        stats.Rank80 = domain::Rank::SS;
        stats.Rank100 = domain::Rank::A;
        auto user = std::make_shared<domain::User>(1, u"JP"_s, 0);
        user->SetCurrentPlayer(std::make_shared<domain::Player>(
            domain::Player{.ID = 7, .NickName = {u"Alex"_s}, .BoardSize = board, .OverallStats = stats}));
        application::ApplicationMemoryCache::SetLoginUser(user);
        storage::PPDefaultStatsRepository scales;
        // Clears the choice saved by an earlier case, which would otherwise override the default
        // of the board. Without a choice, `Inch155` reads `Rank80` and `Inch132` reads `Rank100`;
        // a saved choice wins over either.
        scales.RemoveAll();
        if (chosen) {
            // The choice is stored under the player's ID, so 7 must match the ID of the player set
            // above.
            scales.Save(7, *chosen);
        }

        const RankingRow own = RankingRow::NoRanking();
        EXPECT_EQ(own.RankName, domain::ShortName(shown)) << domain::NameOf(board).toStdString();
        EXPECT_EQ(own.PlaceText, u"-"_s);
        EXPECT_EQ(own.ScoreText, u"-"_s);
    }
}

} // namespace
} // namespace kemu::test
