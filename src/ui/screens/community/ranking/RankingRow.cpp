/*
 * Turns ranking data into the finished texts, colours and flags of a row, for a listed player, the
 * own place or no place at all. Both ways pick the 100 or the 80 rank by the player's default
 * stats.
 */
#include "ui/screens/community/ranking/RankingRow.h"

#include "application/ApplicationMemoryCache.h"
#include "domain/rank/Rank.h"
#include "storage/preferences/PPDefaultStatsRepository.h"
#include "ui/components/display/Colors.h"

#include <optional>

namespace kemu::ui {

namespace {

constexpr auto NoPlace = "-"_L1;

std::optional<domain::Rank> RankNamed(const QString& name)
{
    // A rank is found only if its number lies from KemuMaster to C; a name that matches none gives
    // no rank.
    for (int value = static_cast<int>(domain::Rank::KemuMaster); value <= static_cast<int>(domain::Rank::C);
         ++value) {
        if (const auto rank = static_cast<domain::Rank>(value); domain::NameOf(rank) == name) {
            return rank;
        }
    }
    return std::nullopt;
}

bool IsDeleted(const domain::Player& player)
{
    // Both must match, so a player who merely took this nickname does not count as deleted.
    return player.KemuID.Value == RankingRow::DeletedPlayer &&
           player.NickName.Value == RankingRow::DeletedPlayer;
}

} // namespace

RankingRow RankingRow::Of(const domain::RankingData& entry, bool isSelf, bool isFirstPage)
{
    RankingRow row{.Player = {entry.Player}, .ScoreText = QString::number(entry.Score)};
    row.PlaceText = QString::number(entry.RankingId);
    row.Medal = isFirstPage && !isSelf && entry.RankingId >= 1 && entry.RankingId <= 3 ? entry.RankingId : 0;
    // Place 500 still counts as shown, 501 does not; PlaceText holds the number either way.
    row.BeyondShown = isSelf && entry.RankingId > HighestPlaceShown;
    row.Tappable = !isSelf && entry.Player && !IsDeleted(*entry.Player);
    storage::PPDefaultStatsRepository stats;
    // Without a player the 80 rank is read.
    const bool uses100 = entry.Player && entry.Player->GetDefaultStats(stats) == domain::StatsType::Use100;
    if (const auto rank = RankNamed(uses100 ? entry.Rank100 : entry.Rank80)) {
        row.RankName = domain::ShortName(*rank);
        row.RankColor = RankExtensions::RankColor(*rank);
    }
    return row;
}

RankingRow RankingRow::NoRanking()
{
    const domain::PlayerPtr self = application::ApplicationMemoryCache::CurrentPlayer();
    RankingRow row{.Player = {self}, .PlaceText = NoPlace, .ScoreText = NoPlace};
    // Without a current player or stats the rank stays blank and its colour transparent.
    if (self && self->OverallStats) {
        // On the scale that the player reads everywhere else: the chosen one, or the board's usual one.
        storage::PPDefaultStatsRepository stats;
        const bool uses100 = self->GetDefaultStats(stats) == domain::StatsType::Use100;
        const domain::Rank rank = uses100 ? self->OverallStats->Rank100 : self->OverallStats->Rank80;
        row.RankName = domain::ShortName(rank);
        row.RankColor = RankExtensions::RankColor(rank);
    }
    return row;
}

} // namespace kemu::ui
