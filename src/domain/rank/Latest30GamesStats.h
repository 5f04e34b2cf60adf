#pragma once

#include "domain/rank/Stats.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace kemu::domain {

/// The slots of a latest-games chart. Further games are ignored, and every `All…` list is padded
/// with zeros to this length.
inline constexpr std::size_t LatestGameCount = 30;

/// One entry per game: its figure on the 80 scale, then on the 100 scale.
using GameFigures = std::vector<std::pair<float, float>>;

/// Games with a figure of 0 count toward the averages.
class LatestZeroOne30GamesStats
{
public:
    explicit LatestZeroOne30GamesStats(const GameFigures& games = {});

    float AveragePPR() const;
    float AveragePPD() const;
    std::vector<float> AllPPR() const;
    std::vector<float> AllPPD() const;

private:
    std::vector<ZeroOneStats> _stats;
};

/// Games with a figure of 0 count toward the averages.
class LatestCR30GamesStats
{
public:
    explicit LatestCR30GamesStats(const GameFigures& games = {});

    float AverageMPR80() const;
    float AverageMPR100() const;
    std::vector<float> AllMPR80() const;
    std::vector<float> AllMPR100() const;

private:
    std::vector<CRStats> _stats;
};

/// Both kinds of game, for the rating. Here a figure of 0 is left out of the averages.
class LatestOverall30GamesStats
{
public:
    LatestOverall30GamesStats() = default;
    LatestOverall30GamesStats(const GameFigures& zeroOneGames, const GameFigures& cricketGames);

    float AveragePPR() const;
    float AveragePPD() const;
    float AverageMPR80() const;
    float AverageMPR100() const;
    std::vector<float> AllPPR() const { return _zeroOne.AllPPR(); }
    std::vector<float> AllPPD() const { return _zeroOne.AllPPD(); }
    std::vector<float> AllMPR80() const { return _cricket.AllMPR80(); }
    std::vector<float> AllMPR100() const { return _cricket.AllMPR100(); }

private:
    LatestZeroOne30GamesStats _zeroOne;
    LatestCR30GamesStats _cricket;
};

} // namespace kemu::domain
