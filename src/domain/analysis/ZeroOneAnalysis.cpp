/*
 * Turns a player's 01 stats into targets to aim at: the next rank on two scales, the darts and
 * rounds that rank needs in each phase, and a bound on the rounds to finish. The path is the same
 * throughout: stats give a rank, the rank gives its lowest PPD, and points divided by that PPD
 * give darts. The scale matters only for finding the rank, because the PPD is read from
 * `RankTable100` in each case.
 */
#include "domain/analysis/ZeroOneAnalysis.h"

#include "domain/game/Round.h"
#include "domain/rank/RankTable.h"
#include "platform/Exception.h"
#include "platform/Text.h"

#include <cmath>
#include <limits>

namespace kemu::domain {

namespace {

/// The score from which a player stops reducing and starts to arrange a finish.
constexpr float ArrangeFrom = 180;

// `scale` must be the one that `stats` is measured on; passing PPR with the 100 scale would find
// the wrong rank.
int ExpectedMaxRound(const RankTable& scale, float stats, GameCode code)
{
    if (!Is01(code))
        throw NotSupported(u"CalculateExpectedMaxRoundForFinish can called with 01 GameCode only."_s);
    const float ppd = RankTable100.MinStatsByRankAtZeroOne(scale.FindByZeroOneStats(stats).Rank);
    // Dividing by 0 would give infinity, and converting that to `int` is undefined, so this must
    // come before the division.
    if (ppd == 0)
        return std::numeric_limits<int>::min();
    // A started round counts as a whole one: with 501 points, a PPD of 20 and three darts a round,
    // 8.35 becomes 9.
    return static_cast<int>(std::ceil(static_cast<float>(FinishScore(code)) / ppd / DartsPerRound));
}

} // namespace

ZeroOneTrendData ZeroOneTrendData::ReferenceRangeByRankAndGameCode(GameCode code, Rank rank,
                                                                   OutOption outOption)
{
    const float ppd = RankTable100.MinStatsByRankAtZeroOne(rank);
    const float finishPoints = outOption == OutOption::DoubleOut ? 50 : 60;
    // The three phases add up to the whole score. For 501 with double out at a PPD of 20, they
    // take 16.05, 6.5 and 2.5 darts, together 501 / 20 = 25.05.
    const float reduce = (static_cast<float>(FinishScore(code)) - ArrangeFrom) / ppd;
    const float arrange = (ArrangeFrom - finishPoints) / ppd;
    const float finish = finishPoints / ppd;
    return {
        .ReduceRound = reduce / DartsPerRound,
        .ReduceDarts = reduce,
        .ArrangeRound = arrange / DartsPerRound,
        .ArrangeDarts = arrange,
        .FinishRound = finish / DartsPerRound,
        .FinishDarts = finish,
    };
}

CheckOutTryCountSegment::CheckOutTryCountSegment(domain::Segment segment, std::optional<int> tryCount,
                                                 std::optional<int> successCount, float successRate)
    : Segment(segment)
    , TryCount(tryCount.value_or(0))
    , SuccessCount(successCount.value_or(0))
    , SuccessRate(successRate)
{}

// The base is built first, so the stats, `GameCode` and `OutOption` read below are the members
// already moved into it. Both next ranks must stay declared before the trend data, which is
// computed from them in declaration order.
ZeroOneAnalysis::ZeroOneAnalysis(ZeroOneAnalysisFigures figures)
    : ZeroOneAnalysisFigures(std::move(figures))
    , NextRank_80(RankTable80.FindNextRankAtZeroOne(PPR80stats))
    , NextRank_100(RankTable100.FindNextRankAtZeroOne(PPD100stats))
    , NextTrendData_80(ZeroOneTrendData::ReferenceRangeByRankAndGameCode(GameCode, NextRank_80, OutOption))
    , NextTrendData_100(ZeroOneTrendData::ReferenceRangeByRankAndGameCode(GameCode, NextRank_100, OutOption))
{}

int ZeroOneAnalysis::CalculateExpectedMaxRoundForFinish(float ppd, domain::GameCode code)
{
    return ExpectedMaxRound(RankTable100, ppd, code);
}

int ZeroOneAnalysis::ExpectedMaxRoundForFinish_100() const
{
    return CalculateExpectedMaxRoundForFinish(PPD100stats, GameCode);
}

int ZeroOneAnalysis::ExpectedMaxRoundForFinish_80() const
{
    return ExpectedMaxRound(RankTable80, PPR80stats, GameCode);
}

} // namespace kemu::domain
