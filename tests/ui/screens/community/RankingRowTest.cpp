#include "ui/screens/community/ranking/RankingRow.h"

#include "platform/Text.h"

#include <gtest/gtest.h>

namespace kemu::test {
namespace {

using ui::RankingRow;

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
        EXPECT_FALSE(RankingRow::Of(Entry(place), false, false).BeyondShown);
    }
}

TEST(RankingRow, TheTopThreeOfTheFirstPageHaveMedals)
{
    EXPECT_EQ(RankingRow::Of(Entry(1), false, true).Medal, 1);
    EXPECT_EQ(RankingRow::Of(Entry(3), false, true).Medal, 3);
    EXPECT_EQ(RankingRow::Of(Entry(4), false, true).Medal, 0);
    EXPECT_EQ(RankingRow::Of(Entry(1), true, true).Medal, 0);
}

TEST(RankingRow, ADeletedAccountOpensNothingUnlessOnlyOneOfItsNamesSaysSo)
{
    const auto deleted = QString(RankingRow::DeletedPlayer);
    EXPECT_FALSE(RankingRow::Of(Entry(9, deleted, deleted), false, false).Tappable);
    EXPECT_TRUE(RankingRow::Of(Entry(9, deleted, u"Jordan"_s), false, false).Tappable);
    EXPECT_TRUE(RankingRow::Of(Entry(9, u"jordan_t20"_s, deleted), false, false).Tappable);
}

TEST(RankingRow, AnUnknownRankIsLeftBlank)
{
    auto entry = Entry(7);
    EXPECT_EQ(RankingRow::Of(entry, false, false).RankName, u"SS"_s);
    entry.Rank80 = u"Z"_s;
    EXPECT_EQ(RankingRow::Of(entry, false, false).RankName, QString());
}

} // namespace
} // namespace kemu::test
