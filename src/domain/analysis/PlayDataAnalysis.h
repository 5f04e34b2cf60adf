#pragma once

#include "domain/game/GameCode.h"
#include "platform/Text.h"

#include <array>
#include <vector>

namespace kemu::domain {

/// The play-data hub's summary of the practice games and the awards.
struct PlayDataAnalysis
{
    /// These number the awards in their own way, not as `Award` does.
    static constexpr std::array MovieAwardNameList{"3 In the Black"_L1, "Ton80"_L1,    "3 In a Bed"_L1,
                                                   "White Horse"_L1,    "High Ton"_L1, "Hat Trick"_L1,
                                                   "Low Ton"_L1};
    static constexpr std::array HitAwardNameList{"Total Bull"_L1, "Single Bull"_L1, "Double Bull"_L1,
                                                 "9 Mark"_L1,     "8 Mark"_L1,      "7 Mark"_L1,
                                                 "6 Mark"_L1,     "5 Mark"_L1};

    struct PracticeData
    {
        domain::GameCode GameCode = domain::GameCode::CountUp;
        /// Whether the latest 10 games were better than the latest 30.
        bool IsUp = false;
        /// Of the latest 30 games: the average score, Rotation's finish round, or the target rate.
        double Arg1 = 0;
        /// The best score, Rotation's continuous round rate, or the inner-bull or treble-20 rate.
        double Arg2 = 0;
        /// The rest is for `CountUp` alone, whose `IsUp` and `Arg1` are those of the fat bull.
        bool IsUpBySepBull = false;
        /// The average score with the separate bull.
        double Arg3 = 0;
        /// The best score with the fat bull.
        double Arg4 = 0;
        /// The best score with the separate bull.
        double Arg5 = 0;
    };

    /// CountUp, CRCountUp, HalfIt, DeltaShoot, Rotation, TargetBull, Target20.
    std::vector<PracticeData> PracticeDataList;
    /// The most frequent award of each kind, as its place in the name list, and its count.
    int MovieAwardId = 0;
    int MovieAwardCount = 0;
    int HitAwardId = 0;
    int HitAwardCount = 0;
};

/// Award counts, in the order of `PlayDataAnalysis`'s two name lists.
struct AwardsAnalysis
{
    std::vector<int> TodayMovieAwardsList;
    std::vector<int> MonthMovieAwardsList;
    std::vector<int> TotalMovieAwardsList;
    std::vector<int> TodayHitAwardsList;
    std::vector<int> MonthHitAwardsList;
    std::vector<int> TotalHitAwardsList;
};

} // namespace kemu::domain
