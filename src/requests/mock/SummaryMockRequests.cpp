/*
 * Makes up the play data summary, the award lists and the figures of the latest games. The first
 * two belong together: the summary names a most frequent award with its count, and the award
 * request takes these values and builds today's lists around them. For bulls, the single and
 * double counts are drawn and the total is always their sum.
 */
#include "requests/mock/SummaryMockRequests.h"

#include "requests/mock/Draws.h"

#include <cmath>
#include <functional>

namespace kemu::requests {

using namespace Draws;
using domain::PlayDataAnalysis;

namespace {

// Taken from the name lists, so that every drawn id has a name and a longer list widens the draw
// by itself.
constexpr int MovieAwards = std::ssize(PlayDataAnalysis::MovieAwardNameList);
constexpr int HitAwards = std::ssize(PlayDataAnalysis::HitAwardNameList);

// Places in a list of hit awards.
constexpr int TotalBull = 0;
constexpr int SingleBull = 1;
constexpr int DoubleBull = 2;

// Three lists of equal length, each indexed by award id.
struct AwardCounts
{
    std::vector<int> Today;
    std::vector<int> Month;
    std::vector<int> Total;
};

// Gives topId exactly topCount for today and every other award less, so that it stays the most
// frequent. With a count of 5 the others get 0 to 3; with a count of 1 they all get 0. The count
// has to be at least 1, or the bounds of the draw would cross.
AwardCounts DrawAwards(int kinds, int topId, int topCount)
{
    AwardCounts counts{.Month = List<int>(kinds, IntRange(30, 600))};
    for (int id = 0; id < kinds; ++id)
        counts.Today.push_back(id == topId ? topCount : Integer(0, topCount - 1));
    std::ranges::transform(counts.Today, counts.Month, std::back_inserter(counts.Total), std::plus());
    return counts;
}

/// Two decimals, a half going to the even neighbour.
float Rounded(float value)
{
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100) / 100);
}

/// A game's figure on the 100 scale lies up to `gap` below that on the 80 scale.
domain::GameFigures DrawGames(float best, float gap)
{
    domain::GameFigures games(domain::LatestGameCount);
    for (auto& [of80, of100] : games) {
        of80 = Rounded(Real(0, best));
        // The 80 figure is drawn and rounded first, as it caps this one. The lower bound stops at
        // 0: with 5 and a gap of 20 the draw runs from 0 to 5, not from -15.
        of100 = Rounded(Real(std::max(of80 - gap, 0.0F), of80));
    }
    return games;
}

} // namespace

PlayDataAnalysis GetPlayDataMockRequest::Draw() const
{
    using enum domain::GameCode;
    std::vector<PlayDataAnalysis::PracticeData> practice;
    for (const auto game : {CountUp, CRCountUp, HalfIt, DeltaShoot, Rotation, TargetBull, Target20}) {
        const float average = Real(100, 500);
        const double best = Integer(static_cast<int>(average), 500);
        practice.push_back({.GameCode = game, .IsUp = Integer(0, 2) != 0, .Arg1 = average, .Arg2 = best});
    }
    const int hitAward = Integer(0, HitAwards);
    // Single and double bull are reported as total bull, so a draw of 1 or 2 becomes 0. The award
    // request redraws both of those counts and could not keep either of them as the top award.
    return {
        .PracticeDataList = std::move(practice),
        .MovieAwardId = Integer(0, MovieAwards),
        .MovieAwardCount = Integer(1, 20),
        .HitAwardId = hitAward == SingleBull || hitAward == DoubleBull ? TotalBull : hitAward,
        .HitAwardCount = Integer(1, 20),
    };
}

GetAwardsAnalysisMockRequest::GetAwardsAnalysisMockRequest(int movieAwardId, int movieAwardCount,
                                                           int hitAwardId, int hitAwardCount)
    : _movieAwardId(movieAwardId)
    , _movieAwardCount(movieAwardCount)
    , _hitAwardId(hitAwardId)
    , _hitAwardCount(hitAwardCount)
{}

domain::AwardsAnalysis GetAwardsAnalysisMockRequest::Draw() const
{
    const AwardCounts movies = DrawAwards(MovieAwards, _movieAwardId, _movieAwardCount);
    AwardCounts hits = DrawAwards(HitAwards, _hitAwardId, _hitAwardCount);

    std::vector<int>& today = hits.Today;
    if (_hitAwardId == TotalBull) {
        // Splits the given count in two without loss: of 8, a draw of 3 leaves 5 single and 3
        // double bulls. The draw stays below the count, so at least one is single.
        today[SingleBull] = _hitAwardCount - Integer(0, _hitAwardCount);
        today[DoubleBull] = _hitAwardCount - today[SingleBull];
    } else {
        // Another award leads today, so both bulls together must stay below its count. With 8 and
        // 5 single bulls, the double bulls are 0 or 1, and the sum is at most 6.
        today[SingleBull] = Integer(0, _hitAwardCount - 1);
        today[DoubleBull] = Integer(0, _hitAwardCount - today[SingleBull] - 1);
    }
    // Comes after the split, since it replaces the independently drawn totals with the sum of
    // their parts.
    for (std::vector<int>* counts : {&hits.Today, &hits.Month, &hits.Total})
        (*counts)[TotalBull] = (*counts)[SingleBull] + (*counts)[DoubleBull];

    return {movies.Today, movies.Month, movies.Total, hits.Today, hits.Month, hits.Total};
}

domain::LatestOverall30GamesStats GetOverallLatest30GamesStatsMockRequest::Draw() const
{
    return {DrawGames(180, 20), DrawGames(9, 1)};
}

} // namespace kemu::requests
