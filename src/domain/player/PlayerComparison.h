/*
 * Carries the figures of two players side by side as plain data, with no logic of its own.
 */
#pragma once

#include <QString>

#include <optional>

namespace kemu::domain {

/// One side of a comparison; rates and counts are as the server sends them.
struct PlayerComparisonData
{
    QString NickName;
    double ZeroOnePPR80 = 0;
    double ZeroOnePPD100 = 0;
    // Optional figures can be told apart from a true 0 when they are absent.
    std::optional<double> ZeroOneHatTrickRate;
    std::optional<double> ZeroOneHatSuccessRate;
    std::optional<double> ZeroOneBullRate;
    std::optional<double> ZeroOneDBullRate;
    // Not optional, unlike its neighbours: 0 may also mean that it was never set. The same holds
    // for the cricket figures below.
    double ZeroOneBustCount = 0;
    std::optional<double> ZeroOneTriple20Rate;
    std::optional<double> ZeroOneTon80Count;
    std::optional<double> ZeroOneOver100Count;
    std::optional<double> ZeroOneOver140Count;
    double CricketMPR80 = 0;
    double CricketMPR100 = 0;
    double CricketTripleRate = 0;
    double CricketWhiteHorseRate = 0;
    double Cricket3InABedRate = 0;
    double Cricket7MarkRate = 0;
    double Cricket6MarkRate = 0;
    double Cricket5MarkRate = 0;
};

struct PlayerDetailsComparison
{
    PlayerComparisonData LeftPlayerData;
    PlayerComparisonData RightPlayerData;
};

} // namespace kemu::domain
