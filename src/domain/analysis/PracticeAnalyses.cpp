#include "domain/analysis/PracticeAnalyses.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

namespace kemu::domain {

namespace {

constexpr int LowestShownRank = 10;
constexpr std::size_t ShownMissCount = 6;

/// Largest first and NaN last: with NaN about, `>` alone is no ordering that a sort may use.
struct Descending
{
    bool operator()(double a, double b) const { return a > b || (std::isnan(b) && !std::isnan(a)); }
};

/// Rates are averages of hit counts, and two equal counts summed in another order may differ in their last
/// bits: values this close are one value, so that one count of hits never takes two ranks.
constexpr double SameValueTolerance = 1e-9;

bool SameValue(double a, double b)
{
    if (std::isnan(a) || std::isnan(b)) {
        return std::isnan(a) && std::isnan(b);
    }
    return a == b || std::abs(a - b) <= SameValueTolerance * std::max({1.0, std::abs(a), std::abs(b)});
}

std::vector<int> DenseRanks(const std::vector<double>& values)
{
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, Descending(), [&](std::size_t position) { return values[position]; });
    std::vector<int> ranks(values.size());
    // A level is led by its largest value, so that a run of near values cannot drift from one level to the
    // next.
    double leader = 0;
    int rank = 0;
    for (const std::size_t position : order) {
        if (rank == 0 || !SameValue(leader, values[position])) {
            leader = values[position];
            ++rank;
        }
        ranks[position] = rank;
    }
    return ranks;
}

SegmentRates TopSix(SegmentRates rates)
{
    std::ranges::stable_sort(rates, Descending(), &SegmentRate::Rate);
    rates.resize(std::min(rates.size(), ShownMissCount));
    return rates;
}

} // namespace

CountUpAnalysis::CountUpAnalysis(int gameCount, OptionalRate bullRate, OptionalRate hatTrickRate,
                                 OptionalRate triple20Rate, OptionalRate ton80Rate,
                                 const std::vector<std::pair<SegmentCode, OptionalRate>>& hitRates,
                                 std::vector<int> scores)
    : GameCount(gameCount)
    , BullRate(bullRate.value_or(0))
    , HatTrickRate(hatTrickRate.value_or(0))
    , Triple20Rate(triple20Rate.value_or(0))
    , Ton80Rate(ton80Rate.value_or(0))
    , PlayResultScoreList(std::move(scores))
{
    for (const auto& [code, rate] : hitRates)
        HitRateDic.push_back({code, rate.value_or(0)});
}

std::vector<int> CRCountUpAnalysis::MarkRateRanking() const
{
    return DenseRanks({MarkAvg20, MarkAvg19, MarkAvg18, MarkAvg17, MarkAvg16, MarkAvg15, MarkAvgBull});
}

std::vector<int> DeltaShootAnalysis::KeepRateRanking() const
{
    return DenseRanks({KeepRate10, KeepRate11, KeepRate12, KeepRateDoubleTriple, KeepRate13, KeepRate14,
                       KeepRate15, KeepRateDoubleRing, KeepRate16, KeepRate17, KeepRate18, KeepRateTripleRing,
                       KeepRate19, KeepRate20, KeepRateBull, KeepRateDBull});
}

std::vector<int> HalfItAnalysis::KeepRateRanking() const
{
    return DenseRanks({KeepRate15, KeepRateDoubleRing, KeepRate16, KeepRate17, KeepRate18, KeepRateTripleRing,
                       KeepRate19, KeepRate20, KeepRateBull});
}

std::vector<RankedPosition> RotationAnalysis::SuccessRateRanking() const
{
    std::vector<RankedPosition> ranked;
    std::vector<double> rates;
    for (std::size_t position = 0; position < SuccessRateList.size(); ++position) {
        if (SuccessRateList[position] != 0) {
            ranked.push_back({.Position = static_cast<int>(position)});
            rates.push_back(SuccessRateList[position]);
        }
    }
    const std::vector<int> ranks = DenseRanks(rates);
    for (std::size_t i = 0; i < ranks.size(); ++i)
        ranked[i].Rank = ranks[i];
    std::erase_if(ranked, [](const RankedPosition& entry) { return entry.Rank > LowestShownRank; });
    std::ranges::stable_sort(ranked, {}, &RankedPosition::Rank);
    return ranked;
}

SegmentRates Target20Analysis::GetMissMainTargetTopSix() const
{
    return TopSix(MissMainTargetRateList);
}

SegmentRates TargetBullAnalysis::GetMissMainTargetTopSix() const
{
    return TopSix(MissMainTargetRateList);
}

} // namespace kemu::domain
