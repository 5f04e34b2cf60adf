#pragma once

#include "domain/game/SegmentCode.h"

#include <optional>
#include <utility>
#include <vector>

namespace kemu::domain {

// A player's latest games of each practice game. Rates are in percent. Rankings are dense: the
// largest value has rank 1, equal values share a rank, and no rank is skipped. Values that differ only by the
// rounding of floating-point sums (by less than a billionth) are equal.

struct SegmentRate
{
    SegmentCode Code = SegmentCode::Change;
    double Rate = 0;

    bool operator==(const SegmentRate&) const = default;
};

using SegmentRates = std::vector<SegmentRate>;

struct CountUpAnalysis
{
    using OptionalRate = std::optional<double>;

    CountUpAnalysis() = default;
    /// An absent rate is kept as 0.
    CountUpAnalysis(int gameCount, OptionalRate bullRate, OptionalRate hatTrickRate,
                    OptionalRate triple20Rate, OptionalRate ton80Rate,
                    const std::vector<std::pair<SegmentCode, OptionalRate>>& hitRates,
                    std::vector<int> scores);

    int GameCount = 0;
    double BullRate = 0;
    double HatTrickRate = 0;
    double Triple20Rate = 0;
    double Ton80Rate = 0;
    SegmentRates HitRateDic;
    /// -1 for a slot without a game.
    std::vector<int> PlayResultScoreList;
};

struct CRCountUpAnalysis
{
    int GameCount = 0;
    double TripleRate = 0;
    /// The average MPR, not a percentage.
    double Mpr100Rate = 0;
    double MarkAvg20 = 0;
    double MarkAvg19 = 0;
    double MarkAvg18 = 0;
    double MarkAvg17 = 0;
    double MarkAvg16 = 0;
    double MarkAvg15 = 0;
    double MarkAvgBull = 0;
    /// The treble rates.
    double HitRate20 = 0;
    double HitRate19 = 0;
    double HitRate18 = 0;
    double HitRate17 = 0;
    double HitRate16 = 0;
    double HitRate15 = 0;

    /// The ranks of the seven mark averages, in field order.
    std::vector<int> MarkRateRanking() const;
};

struct DeltaShootAnalysis
{
    int GameCount = 0;
    double TripleInABed = 0;
    double NoBust = 0;
    double KeepRate10 = 0;
    double KeepRate11 = 0;
    double KeepRate12 = 0;
    double KeepRateDoubleTriple = 0;
    double KeepRate13 = 0;
    double KeepRate14 = 0;
    double KeepRate15 = 0;
    double KeepRateDoubleRing = 0;
    double KeepRate16 = 0;
    double KeepRate17 = 0;
    double KeepRate18 = 0;
    double KeepRateTripleRing = 0;
    double KeepRate19 = 0;
    double KeepRate20 = 0;
    double KeepRateBull = 0;
    double KeepRateDBull = 0;
    /// In this game, the bust rates.
    double HalfRate10 = 0;
    double HalfRate11 = 0;
    double HalfRate12 = 0;
    double HalfRateDoubleTriple = 0;
    double HalfRate13 = 0;
    double HalfRate14 = 0;
    double HalfRate15 = 0;
    double HalfRateDoubleRing = 0;
    double HalfRate16 = 0;
    double HalfRate17 = 0;
    double HalfRate18 = 0;
    double HalfRateTripleRing = 0;
    double HalfRate19 = 0;
    double HalfRate20 = 0;
    double HalfRateBull = 0;
    double HalfRateDBull = 0;

    /// The ranks of the sixteen keep rates, in field order.
    std::vector<int> KeepRateRanking() const;
};

struct HalfItAnalysis
{
    int GameCount = 0;
    double TripleInABed = 0;
    double NoHalf = 0;
    double KeepRate15 = 0;
    double KeepRate16 = 0;
    double KeepRateDoubleRing = 0;
    double KeepRate17 = 0;
    double KeepRate18 = 0;
    double KeepRateTripleRing = 0;
    double KeepRate19 = 0;
    double KeepRate20 = 0;
    double KeepRateBull = 0;
    double HalfRate15 = 0;
    double HalfRate16 = 0;
    double HalfRateDoubleRing = 0;
    double HalfRate17 = 0;
    double HalfRate18 = 0;
    double HalfRateTripleRing = 0;
    double HalfRate19 = 0;
    double HalfRate20 = 0;
    double HalfRateBull = 0;

    /// Not in field order: 15, double ring, 16, 17, 18, triple ring, 19, 20, bull.
    std::vector<int> KeepRateRanking() const;
};

struct RankedPosition
{
    int Position = 0;
    int Rank = 0;

    bool operator==(const RankedPosition&) const = default;
};

struct RotationAnalysis
{
    int GameCount = 0;
    double FinishRoundAvg = 0;
    double ContinuasRate = 0;
    /// Targets 1 to 20, then the bull.
    std::vector<double> SuccessRateList;

    /// The positions in `SuccessRateList` ranked 1 to 10, best first; a rate of 0 has no rank.
    std::vector<RankedPosition> SuccessRateRanking() const;
};

struct Target20Analysis
{
    int GameCount = 0;
    double RateInterSingle = 0;
    double RateOuterSingle = 0;
    double RoundAvg5Hit = 0;
    double RoundAvg10Hit = 0;
    double RoundAvg30Hit = 0;
    double RoundAvg50Hit = 0;
    double RoundAvg100Hit = 0;
    double ConsecutiveHitsAvg5Hit = 0;
    double ConsecutiveHitsAvg10Hit = 0;
    double ConsecutiveHitsAvg30Hit = 0;
    double ConsecutiveHitsAvg50Hit = 0;
    double ConsecutiveHitsAvg100Hit = 0;
    /// Where the darts that missed the target landed.
    SegmentRates MissMainTargetRateList;

    /// Largest first; equal rates keep their order.
    SegmentRates GetMissMainTargetTopSix() const;
};

struct TargetBullAnalysis
{
    int GameCount = 0;
    double RoundAvg5Hit = 0;
    double RoundAvg10Hit = 0;
    double RoundAvg30Hit = 0;
    double RoundAvg50Hit = 0;
    double RoundAvg100Hit = 0;
    double ConsecutiveHitsAvg5Hit = 0;
    double ConsecutiveHitsAvg10Hit = 0;
    double ConsecutiveHitsAvg30Hit = 0;
    double ConsecutiveHitsAvg50Hit = 0;
    double ConsecutiveHitsAvg100Hit = 0;
    /// Where the darts that missed the target landed.
    SegmentRates MissMainTargetRateList;

    /// Largest first; equal rates keep their order.
    SegmentRates GetMissMainTargetTopSix() const;
};

} // namespace kemu::domain
