#pragma once

#include "domain/game/GameCode.h"
#include "domain/game/Segment.h"
#include "domain/rank/Rank.h"

#include <optional>
#include <vector>

namespace kemu::domain {

/// The darts and rounds needed for each phase of a 01 game: reducing the score to 180, arranging
/// a finish, and finishing.
struct ZeroOneTrendData
{
    float ReduceRound = 0;
    float ReduceDarts = 0;
    float ArrangeRound = 0;
    float ArrangeDarts = 0;
    float FinishRound = 0;
    float FinishDarts = 0;

    /// The figures of a player at the rank's lowest PPD. Throws `NotSupported` outside 01 games.
    static ZeroOneTrendData ReferenceRangeByRankAndGameCode(GameCode code, Rank rank, OutOption outOption);

    bool operator==(const ZeroOneTrendData&) const = default;
};

struct ZeroOneGameEventDataForFatBull
{
    float SBullHitRate = 0;
    float DBullHitRate = 0;
    float DBullHitRateInWholeBullHit = 0;
    float NoBullRoundRate = 0;
    float LowTonRate = 0;
    float HatTrickRate = 0;
    float BustCountAverage = 0;
    int HighOffTryCount = 0;
    int HighOffSuccessCount = 0;
    float HighOffSuccessRate = 0;
    int CheckOutTryCount = 0;
    int CheckOutSuccessCount = 0;
    float CheckOutSuccessRate = 0;
    int HatChanceCount = 0;
    int HatSuccessCount = 0;
    float HatSuccessRate = 0;
};

struct ZeroOneGameEventDataForSeparateBull
{
    float T20HitRate = 0;
    float Ton80CountAverage = 0;
    float Over100CountAverage = 0;
    float Over140CountAverage = 0;
    float BustCountAverage = 0;
    int HighOffTryCount = 0;
    int HighOffSuccessCount = 0;
    float HighOffSuccessRate = 0;
    int CheckOutTryCount = 0;
    int CheckOutSuccessCount = 0;
    float CheckOutSuccessRate = 0;
    int Ton80ChanceCount = 0;
    int Ton80SuccessCount = 0;
    float Ton80SuccessRate = 0;
};

struct HitRatePerSegment
{
    domain::Segment Segment;
    /// In percent.
    float HitRate = 0;
};

/// The check-out attempts at one double.
struct CheckOutTryCountSegment
{
    /// An absent figure is kept as 0.
    CheckOutTryCountSegment(domain::Segment segment, std::optional<int> tryCount,
                            std::optional<int> successCount, float successRate);

    domain::Segment Segment;
    int TryCount = 0;
    int SuccessCount = 0;
    /// In percent.
    float SuccessRate = 0;
};

/// What the server reports of a player's latest games of one 01 game.
struct ZeroOneAnalysisFigures
{
    domain::GameCode GameCode = domain::GameCode::_301;
    float PPR80stats = 0;
    float PPD100stats = 0;
    float BestPPR80stats = 0;
    float BestPPD100stats = 0;
    /// A fraction, 0 to 1.
    float BullRate = 0;
    domain::InOption InOption = domain::InOption::OpenIn;
    domain::OutOption OutOption = domain::OutOption::OpenOut;
    ZeroOneTrendData CurrentTrendData;
    int PlayerId = 0;
    ZeroOneGameEventDataForFatBull GameEventsForFatBull;
    ZeroOneGameEventDataForSeparateBull GameEventsForSeparateBull;
    /// The miss rate of every segment, highest first.
    std::vector<HitRatePerSegment> Highest15MissHitSegments;
    std::vector<CheckOutTryCountSegment> CheckOutTryCountSegments;
};

/// The figures, together with the next rank's as a target.
struct ZeroOneAnalysis : ZeroOneAnalysisFigures
{
    /// Throws `NotSupported` outside 01 games and `ArgumentOutOfRange` for negative stats.
    explicit ZeroOneAnalysis(ZeroOneAnalysisFigures figures);

    Rank NextRank_80;
    Rank NextRank_100;
    ZeroOneTrendData NextTrendData_80;
    ZeroOneTrendData NextTrendData_100;

    /// The rounds that the weakest player of this PPD's rank needs. Rank `C` has no such bound and
    /// gives the smallest `int`, for the chart to clamp. Throws `NotSupported` outside 01 games.
    static int CalculateExpectedMaxRoundForFinish(float ppd, domain::GameCode code);
    int ExpectedMaxRoundForFinish_100() const;
    /// The same for the rank that the player's PPR has on the 80 scale.
    int ExpectedMaxRoundForFinish_80() const;
};

/// Today's 01 games, and the previous day's figures that they are compared with.
struct ZeroOnePortal
{
    std::vector<double> TodayPPR80List;
    std::vector<double> TodayPPD100List;
    double PPRBorderline = 0;
    double PPDBorderline = 0;
};

} // namespace kemu::domain
