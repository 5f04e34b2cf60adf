#pragma once

#include "domain/social/Ranking.h"
#include "graphql/API.h"

namespace kemu::requests {

/// What a ranking's score counts. The server has a set of records for each.
enum class RankingMeasure
{
    MatchCount,
    WinCount,
    AwardCount,
    PracticeScore,
};

/// All that tells one weekly ranking from another.
struct WeeklyRankingKind
{
    /// Throws `ArgumentOutOfRange` for a number that is no ranking's.
    static const WeeklyRankingKind& Of(domain::RankingType type);

    domain::RankingType Type;
    RankingMeasure Measure;
    graphql::API CurrentWeek;
    graphql::API PreviousWeek;

    graphql::API OperationOf(domain::RankingWeekType week) const;
    /// Online matches are ranked across both boards.
    bool HasBoardFilter() const
    {
        return Measure == RankingMeasure::AwardCount || Measure == RankingMeasure::PracticeScore;
    }
};

} // namespace kemu::requests
