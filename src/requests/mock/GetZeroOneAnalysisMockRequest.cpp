/*
 * Makes up a 01 analysis for one player. The constructor turns away other games and keeps the
 * code, the player and the in and out options, which Draw hands back unchanged next to freshly
 * drawn figures. Events for the fat bull and for the separate bull are both filled in, which is
 * why the last constructor argument goes unused.
 */
#include "requests/mock/GetZeroOneAnalysisMockRequest.h"

#include "foundation/FloatDistributorRandomly.h"
#include "platform/Checked.h"
#include "platform/Text.h"
#include "requests/mock/Draws.h"

namespace kemu::requests {

using namespace Draws;

namespace {

domain::ZeroOneTrendData DrawTrend()
{
    const float reduce = Real(3, 10);
    const float arrange = Real(0, 3);
    const float finish = Real(1, 5);
    // Each trend value is followed by its triple, so a drawn 4 gives the pair 4 and 12.
    return {reduce, 3 * reduce, arrange, 3 * arrange, finish, 3 * finish};
}

domain::ZeroOneGameEventDataForFatBull DrawFatBullEvents()
{
    // The chances come first, as they bound the successes. With 12 chances the successes run from
    // 0 to 11; with none both bounds are 0, and so is the result.
    const int chances = Integer(0, 50);
    return {
        .SBullHitRate = Percent(),
        .DBullHitRate = Percent(),
        .DBullHitRateInWholeBullHit = Percent(),
        .NoBullRoundRate = Percent(),
        .LowTonRate = Percent(),
        .HatTrickRate = Percent(),
        .BustCountAverage = Real(0, 100),
        .HatChanceCount = chances,
        .HatSuccessCount = Integer(0, chances),
    };
}

domain::ZeroOneGameEventDataForSeparateBull DrawSeparateBullEvents()
{
    // Same rule as for the hat chances above: the successes cannot outnumber the chances.
    const int chances = Integer(0, 50);
    return {
        .T20HitRate = Percent(),
        .Ton80CountAverage = Real(0, 100),
        .Over100CountAverage = Real(0, 100),
        .Over140CountAverage = Real(0, 100),
        .BustCountAverage = Real(0, 100),
        .Ton80ChanceCount = chances,
        .Ton80SuccessCount = Integer(0, chances),
    };
}

std::vector<domain::HitRatePerSegment> DrawMisses()
{
    const auto segments = domain::Segment::AllSegmentsWithOutMissOutChange();
    // Asks for exactly one share per segment, so that the loop below can pair the two lists by
    // position.
    const auto shares = FloatDistributorRandomly::Distribute(0, 100, static_cast<int>(segments.size()));
    std::vector<domain::HitRatePerSegment> misses;
    // The size before the push is the index of the current segment, so the first segment takes
    // share 0, the second share 1. The result keeps the order of the segments and is not sorted by
    // rate.
    for (const domain::Segment& segment : segments)
        misses.push_back({segment, At(shares, misses.size())});
    return misses;
}

} // namespace

GetZeroOneAnalysisMockRequest::GetZeroOneAnalysisMockRequest(domain::GameCode code, int playerId,
                                                             domain::InOption inOption,
                                                             domain::OutOption outOption,
                                                             domain::GameOption /*option*/)
    : _code(code)
    , _playerId(playerId)
    , _inOption(inOption)
    , _outOption(outOption)
{
    // Checked here so that a wrong game code fails when the request is built, not later when it
    // runs.
    if (!Is01(code))
        throw NotSupported(u"GetZeroOneAnalysisMockRequest needs 01 GameCode."_s);
}

domain::ZeroOneAnalysis GetZeroOneAnalysisMockRequest::Draw() const
{
    return domain::ZeroOneAnalysis(domain::ZeroOneAnalysisFigures{
        .GameCode = _code,
        .PPR80stats = Real(10, 60),
        .PPD100stats = Real(10, 60),
        .BestPPR80stats = Real(10, 60),
        .BestPPD100stats = Real(10, 60),
        .BullRate = Real(10, 60),
        .InOption = _inOption,
        .OutOption = _outOption,
        .CurrentTrendData = DrawTrend(),
        .PlayerId = _playerId,
        .GameEventsForFatBull = DrawFatBullEvents(),
        .GameEventsForSeparateBull = DrawSeparateBullEvents(),
        .Highest15MissHitSegments = DrawMisses(),
    });
}

} // namespace kemu::requests
