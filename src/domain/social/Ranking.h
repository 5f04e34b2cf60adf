#pragma once

#include "domain/player/Player.h"

#include <QString>

#include <optional>
#include <vector>

namespace kemu::domain {

enum class RankingType
{
    OnlineZeroOneGameCount = 0,
    OnlineCricketGameCount = 1,
    OnlineZeroOneGameWinCount = 2,
    OnlineCricketGameWinCount = 3,
    BullCount = 4,
    Triple20Count = 5,
    HatTrick = 6,
    ThreeInTheBlack = 7,
    Ton80 = 8,
    ThreeInABed = 9,
    WhiteHorse = 10,
    CountUp = 11,
    CRCountUp = 12,
    HalfIt = 13,
    DeltaShoot = 14,
    ShootForce = 15,
};

enum class RankingWeekType
{
    CurrentWeek = 0,
    PreviousWeek = 1
};

enum class RankingFilterBoardType
{
    None = 0,
    SoftTip155 = 1,
    SoftTip132 = 2
};

QString NameOf(RankingType type);
QString NameOf(RankingWeekType week);
QString NameOf(RankingFilterBoardType board);

/// One entry of a weekly ranking.
struct RankingData
{
    PlayerPtr Player;
    int Score = 0;
    /// The entry's position in the ranking.
    int RankingId = 0;
    /// The player's rank names as the server sends them.
    QString Rank80;
    QString Rank100;
};

/// One page of a weekly ranking, which goes no further than the top 100.
struct RankingDetailsData
{
    static constexpr int OnePageNum = 25;
    static constexpr int MaxPageCount = 4;

    RankingDetailsData() = default;
    RankingDetailsData(std::vector<RankingData> page, std::optional<RankingData> own, int totalCount);

    std::vector<RankingData> RankingList;
    std::optional<RankingData> SelfRankingData;
    int TotalPage = 0;
};

} // namespace kemu::domain
