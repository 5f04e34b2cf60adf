/*
 * Turns lists of games into averages and chart lists of fixed length. The constructors keep the
 * leading games as stats records, from which a shared helper extracts one figure per game. The
 * single-game classes average just the games present and pad only the chart lists. The overall
 * class holds one of each and averages their padded lists, dropping whatever is not above 0.
 */
#include "domain/rank/Latest30GamesStats.h"

#include "domain/rank/Mean.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <span>

namespace kemu::domain {

namespace {

template <typename Stats>
std::vector<Stats> StatsOf(const GameFigures& games)
{
    std::vector<Stats> stats;
    // Keeps the front of the list, so the caller must put the wanted games first: 40 games leave
    // 30, and 12 stay 12. Without the `min`, `first` would reach past a shorter list.
    for (const auto& [on80, on100] : std::span(games).first(std::min(games.size(), LatestGameCount)))
        stats.emplace_back(on80, on100);
    return stats;
}

template <typename Stats>
std::vector<float> Figures(const std::vector<Stats>& games, float Stats::* figure)
{
    std::vector<float> figures;
    std::ranges::transform(games, std::back_inserter(figures), figure);
    return figures;
}

// Added slots are 0: 12 figures come back followed by 18 zeros.
std::vector<float> Padded(std::vector<float> figures)
{
    figures.resize(LatestGameCount);
    return figures;
}

// Figures of 30, 0 and 20 average 25, because the 0 is not counted. If nothing is left, the result
// is 0.
float MeanOfPositive(std::vector<float> figures)
{
    // Written as a negation so that NaN, which fails every comparison, is removed too.
    std::erase_if(figures, [](float figure) { return !(figure > 0); });
    return Mean(figures);
}

} // namespace

LatestZeroOne30GamesStats::LatestZeroOne30GamesStats(const GameFigures& games)
    : _stats(StatsOf<ZeroOneStats>(games))
{}

float LatestZeroOne30GamesStats::AveragePPR() const
{
    // Uses the figures before padding: two games of 40 and 0 average 20, while padded zeros would
    // divide the sum by 30.
    return Mean(Figures(_stats, &ZeroOneStats::PPR));
}

float LatestZeroOne30GamesStats::AveragePPD() const
{
    return Mean(Figures(_stats, &ZeroOneStats::PPD));
}

std::vector<float> LatestZeroOne30GamesStats::AllPPR() const
{
    return Padded(Figures(_stats, &ZeroOneStats::PPR));
}

std::vector<float> LatestZeroOne30GamesStats::AllPPD() const
{
    return Padded(Figures(_stats, &ZeroOneStats::PPD));
}

LatestCR30GamesStats::LatestCR30GamesStats(const GameFigures& games) : _stats(StatsOf<CRStats>(games)) {}

float LatestCR30GamesStats::AverageMPR80() const
{
    return Mean(Figures(_stats, &CRStats::Mpr80));
}

float LatestCR30GamesStats::AverageMPR100() const
{
    return Mean(Figures(_stats, &CRStats::Mpr100));
}

std::vector<float> LatestCR30GamesStats::AllMPR80() const
{
    return Padded(Figures(_stats, &CRStats::Mpr80));
}

std::vector<float> LatestCR30GamesStats::AllMPR100() const
{
    return Padded(Figures(_stats, &CRStats::Mpr100));
}

LatestOverall30GamesStats::LatestOverall30GamesStats(const GameFigures& zeroOneGames,
                                                     const GameFigures& cricketGames)
    : _zeroOne(zeroOneGames)
    , _cricket(cricketGames)
{}

float LatestOverall30GamesStats::AveragePPR() const
{
    // The padded list does no harm here, since its zeros are dropped together with the games that
    // scored 0.
    return MeanOfPositive(AllPPR());
}

float LatestOverall30GamesStats::AveragePPD() const
{
    return MeanOfPositive(AllPPD());
}

float LatestOverall30GamesStats::AverageMPR80() const
{
    return MeanOfPositive(AllMPR80());
}

float LatestOverall30GamesStats::AverageMPR100() const
{
    return MeanOfPositive(AllMPR100());
}

} // namespace kemu::domain
