/*
 * Fetches a player's latest games of one 01 game and builds the analysis from them. On the way
 * out, args() translates the game and its in and out options into the schema's names through three
 * tables. On the way back, CallAPIAction() maps the answer with the helpers above it, which narrow
 * most figures to single precision and scale many fractions to percent. The check-out list is
 * built before the event figures, because its totals go into them. The bull option steers both
 * directions: it is sent with the query and decides which block of events is filled.
 */
#include "requests/playdata/GetZeroOneAnlysisRequest.h"

#include "graphql/responses/GetZeroOneAnalysisResponse.h"
#include "graphql/types/ZeroOneAnalysisResult.h"
#include "graphql/types/ZeroOneInCondition.h"
#include "graphql/types/ZeroOneOutCondition.h"
#include "graphql/types/ZeroOneStartScore.h"
#include "platform/Numbers.h"
#include "requests/mappers/EnumTable.h"
#include "requests/mappers/Figures.h"
#include "requests/playdata/HitRates.h"
#include "requests/playdata/Inputs.h"

#include <algorithm>
#include <functional>

namespace kemu::requests {

namespace {

using domain::Segment;
using GraphQLTypes::ZeroOneAnalysisResult;
using GraphQLTypes::ZeroOneInCondition;
using GraphQLTypes::ZeroOneOutCondition;
using GraphQLTypes::ZeroOneStartScore;

// Read from the domain side by args(). Each game code for which Is01 holds needs a row here, since
// the fallback to 301 covers only the other codes.
constexpr auto StartScores = std::to_array<Counterparts<ZeroOneStartScore, domain::GameCode>>({
    {ZeroOneStartScore::Z301, domain::GameCode::_301},
    {ZeroOneStartScore::Z501, domain::GameCode::_501},
    {ZeroOneStartScore::Z701, domain::GameCode::_701},
    {ZeroOneStartScore::Z901, domain::GameCode::_901},
    {ZeroOneStartScore::Z1101, domain::GameCode::_1101},
    {ZeroOneStartScore::Z1501, domain::GameCode::_1501},
});

// The schema's None means that no particular segment is needed to start scoring, which is the
// domain's OpenIn.
constexpr auto InOptions = std::to_array<Counterparts<ZeroOneInCondition, domain::InOption>>({
    {ZeroOneInCondition::None, domain::InOption::OpenIn},
    {ZeroOneInCondition::DoubleIn, domain::InOption::DoubleIn},
    {ZeroOneInCondition::MasterIn, domain::InOption::MasterIn},
});

// As with the in options, None is the unrestricted case, here for the dart that ends the game.
constexpr auto OutOptions = std::to_array<Counterparts<ZeroOneOutCondition, domain::OutOption>>({
    {ZeroOneOutCondition::None, domain::OutOption::OpenOut},
    {ZeroOneOutCondition::DoubleOut, domain::OutOption::DoubleOut},
    {ZeroOneOutCondition::MasterOut, domain::OutOption::MasterOut},
});

/// An absent figure is 0.
float SingleOrZero(std::optional<double> value)
{
    return Single(value.value_or(0));
}

/// Narrowed before it is scaled, which can differ in the last digit from the other way round.
float SinglePercent(std::optional<double> fraction)
{
    // A fraction of 0.25 gives 25, and an absent one gives 0.
    return Finite(SingleOrZero(fraction) * 100);
}

// Gives each phase of a game twice, first in rounds of three darts and then in darts: 13.5 darts
// to reduce become 4.5 rounds and 13.5 darts. The values fill the fields by position, so their
// order has to match the declaration of ZeroOneTrendData.
domain::ZeroOneTrendData TrendOf(const ZeroOneAnalysisResult& result)
{
    const float reduce = SingleOrZero(result.throwCountToReduceAverage);
    const float arrange = SingleOrZero(result.throwCountToArrangeAverage);
    const float finish = SingleOrZero(result.throwCountToFinishAverage);
    return {reduce / 3, reduce, arrange / 3, arrange, finish / 3, finish};
}

// One row for each double from 1 to 20, then one for the inner bull. The server names a check-out
// by the points it takes off, twice the number of the double: checkout32 belongs to double 16, and
// checkout50 to the inner bull. A wrong pairing would still compile, so number and name have to be
// changed together.
std::vector<domain::CheckOutTryCountSegment> CheckOutsOf(const ZeroOneAnalysisResult& r)
{
    return {
        {Segment::Double(1), r.checkout2TryCountTotal, r.checkout2SuccessCount,
         SinglePercent(r.checkout2SuccessRate)},
        {Segment::Double(2), r.checkout4TryCountTotal, r.checkout4SuccessCount,
         SinglePercent(r.checkout4SuccessRate)},
        {Segment::Double(3), r.checkout6TryCountTotal, r.checkout6SuccessCount,
         SinglePercent(r.checkout6SuccessRate)},
        {Segment::Double(4), r.checkout8TryCountTotal, r.checkout8SuccessCount,
         SinglePercent(r.checkout8SuccessRate)},
        {Segment::Double(5), r.checkout10TryCountTotal, r.checkout10SuccessCount,
         SinglePercent(r.checkout10SuccessRate)},
        {Segment::Double(6), r.checkout12TryCountTotal, r.checkout12SuccessCount,
         SinglePercent(r.checkout12SuccessRate)},
        {Segment::Double(7), r.checkout14TryCountTotal, r.checkout14SuccessCount,
         SinglePercent(r.checkout14SuccessRate)},
        {Segment::Double(8), r.checkout16TryCountTotal, r.checkout16SuccessCount,
         SinglePercent(r.checkout16SuccessRate)},
        {Segment::Double(9), r.checkout18TryCountTotal, r.checkout18SuccessCount,
         SinglePercent(r.checkout18SuccessRate)},
        {Segment::Double(10), r.checkout20TryCountTotal, r.checkout20SuccessCount,
         SinglePercent(r.checkout20SuccessRate)},
        {Segment::Double(11), r.checkout22TryCountTotal, r.checkout22SuccessCount,
         SinglePercent(r.checkout22SuccessRate)},
        {Segment::Double(12), r.checkout24TryCountTotal, r.checkout24SuccessCount,
         SinglePercent(r.checkout24SuccessRate)},
        {Segment::Double(13), r.checkout26TryCountTotal, r.checkout26SuccessCount,
         SinglePercent(r.checkout26SuccessRate)},
        {Segment::Double(14), r.checkout28TryCountTotal, r.checkout28SuccessCount,
         SinglePercent(r.checkout28SuccessRate)},
        {Segment::Double(15), r.checkout30TryCountTotal, r.checkout30SuccessCount,
         SinglePercent(r.checkout30SuccessRate)},
        {Segment::Double(16), r.checkout32TryCountTotal, r.checkout32SuccessCount,
         SinglePercent(r.checkout32SuccessRate)},
        {Segment::Double(17), r.checkout34TryCountTotal, r.checkout34SuccessCount,
         SinglePercent(r.checkout34SuccessRate)},
        {Segment::Double(18), r.checkout36TryCountTotal, r.checkout36SuccessCount,
         SinglePercent(r.checkout36SuccessRate)},
        {Segment::Double(19), r.checkout38TryCountTotal, r.checkout38SuccessCount,
         SinglePercent(r.checkout38SuccessRate)},
        {Segment::Double(20), r.checkout40TryCountTotal, r.checkout40SuccessCount,
         SinglePercent(r.checkout40SuccessRate)},
        {Segment::BullIn(), r.checkout50TryCountTotal, r.checkout50SuccessCount,
         SinglePercent(r.checkout50SuccessRate)},
    };
}

// The check-outs on all finishing segments taken together, in the form that both kinds of event
// block use.
struct CheckOutTotals
{
    int Tries = 0;
    int Successes = 0;
    /// In whole percent.
    float SuccessRate = 0;
};

// Works from the counts and not from the rates of the rows, so that a segment weighs as much as it
// was tried. With 1 of 1 on one double and 9 of 39 on another, the rate is 10 of 40, or 25, where
// the mean of the two rates would be about 62.
CheckOutTotals TotalsOf(const std::vector<domain::CheckOutTryCountSegment>& checkOuts)
{
    // Summed in 64 bits, so that the rows cannot overflow the total; the return below limits it to
    // the range of int.
    qint64 tries = 0;
    qint64 successes = 0;
    for (const auto& checkOut : checkOuts) {
        tries += checkOut.TryCount;
        successes += checkOut.SuccessCount;
    }
    // Divided in single precision: 21 of 40 is a shade under 0.525 there, and gives 52.
    const float share = tries == 0 ? 0 : static_cast<float>(successes) / static_cast<float>(tries);
    // Rounding the share to two places before scaling is what makes the percentage whole: 1 of 3
    // is 0.333, then 0.33, then 33. Without tries the share is 0, which also avoids a division by
    // zero.
    return {SaturateCast<int>(tries), SaturateCast<int>(successes),
            static_cast<float>(Percent(RoundHalfAway(share, 2)))};
}

// Events for a game in which the bull is not separated, centred on bull hits and hat tricks. The
// check-out figures come from the totals that the caller worked out, not from the result. Hat
// counts may be absent and then become 0.
domain::ZeroOneGameEventDataForFatBull FatBullEventsOf(const ZeroOneAnalysisResult& result,
                                                       const CheckOutTotals& checkOuts)
{
    return {
        .SBullHitRate = SinglePercent(result.hitOuterBullRateAverage),
        .DBullHitRate = SinglePercent(result.hitInnerBullRateAverage),
        .DBullHitRateInWholeBullHit = SinglePercent(result.innerBullCountDividedByWholeBullCountRateAverage),
        .NoBullRoundRate = SinglePercent(result.noBullRoundRateAverage),
        .LowTonRate = SinglePercent(result.lowTonRateAverage),
        .HatTrickRate = SinglePercent(result.hatTrickRateAverage),
        .BustCountAverage = SingleOrZero(result.bustCountAverage),
        .HighOffTryCount = result.highOffTryCountTotal,
        .HighOffSuccessCount = result.highOffCountTotal,
        .HighOffSuccessRate = SinglePercent(result.highOffSuccessRate),
        .CheckOutTryCount = checkOuts.Tries,
        .CheckOutSuccessCount = checkOuts.Successes,
        .CheckOutSuccessRate = checkOuts.SuccessRate,
        .HatChanceCount = result.hatChanceCountTotal.value_or(0),
        .HatSuccessCount = result.hatCountTotal.value_or(0),
        .HatSuccessRate = SinglePercent(result.hatSuccessRate),
    };
}

// The counterpart for a separated bull, centred on the triple 20 and rounds of high scores. The
// bust, high-off and check-out figures are filled just as in FatBullEventsOf, so a change to how
// they are read belongs in both.
domain::ZeroOneGameEventDataForSeparateBull SeparateBullEventsOf(const ZeroOneAnalysisResult& result,
                                                                 const CheckOutTotals& checkOuts)
{
    return {
        .T20HitRate = SinglePercent(result.hitTriple20RateAverage),
        .Ton80CountAverage = SingleOrZero(result.ton80RoundCountAverage),
        .Over100CountAverage = SingleOrZero(result.over100RoundCountAverage),
        .Over140CountAverage = SingleOrZero(result.over140RoundCountAverage),
        .BustCountAverage = SingleOrZero(result.bustCountAverage),
        .HighOffTryCount = result.highOffTryCountTotal,
        .HighOffSuccessCount = result.highOffCountTotal,
        .HighOffSuccessRate = SinglePercent(result.highOffSuccessRate),
        .CheckOutTryCount = checkOuts.Tries,
        .CheckOutSuccessCount = checkOuts.Successes,
        .CheckOutSuccessRate = checkOuts.SuccessRate,
        .Ton80ChanceCount = result.ton80ChanceCountTotal.value_or(0),
        .Ton80SuccessCount = result.ton80CountTotal.value_or(0),
        .Ton80SuccessRate = SinglePercent(result.ton80SuccessRate),
    };
}

/// Sorted after rounding, so that segments which show the same rate stand in board order.
std::vector<domain::HitRatePerSegment> HitRatesOf(const ZeroOneAnalysisResult& result)
{
    const HitFractions fractions = HitFractionsOf(result);
    std::vector<domain::HitRatePerSegment> rates;
    for (const Segment& segment : Segment::AllSegmentsWithOutMissOutChange()) {
        // The number of rates collected so far is the index of the current segment, because the
        // fractions stand in the same order as the board. This holds only while each turn adds
        // exactly one entry, so a segment must not be skipped here; an absent rate is entered as
        // 0.
        const double fraction = At(fractions, rates.size()).value_or(0);
        // Rounded to one decimal before it is narrowed: 0.1234 becomes 12.34 and then 12.3.
        rates.push_back({segment, Single(RoundHalfAway(Percent(fraction), 1))});
    }
    // Highest rate first. The sort has to be stable, as a plain one could shuffle segments with
    // equal rates, such as the many that may stand at 0.
    std::ranges::stable_sort(rates, std::greater(), &domain::HitRatePerSegment::HitRate);
    return rates;
}

} // namespace

// Only SeparateBull sets the flag; every other game option is treated as a bull that is not
// separated.
GetZeroOneAnlysisRequest::GetZeroOneAnlysisRequest(domain::GameCode gameCode, int playerId,
                                                   domain::InOption inOption, domain::OutOption outOption,
                                                   domain::GameOption gameOption, int playCount)
    : _gameCode(gameCode)
    , _playerId(playerId)
    , _inOption(inOption)
    , _outOption(outOption)
    , _isSeparateBull(gameOption == domain::GameOption::SeparateBull)
    , _playCount(playCount)
{}

Json GetZeroOneAnlysisRequest::args() const
{
    // A code that is not an 01 game has no row in the table and is asked for as 301. The analysis
    // still carries the code that the caller gave.
    const auto startScore =
        domain::Is01(_gameCode) ? SchemaValueOf(StartScores, _gameCode) : ZeroOneStartScore::Z301;
    Json option = {
        {"startScore", graphql::NameOf(startScore)},
        {"maxRound", nullptr},
        {"separatedBull", _isSeparateBull},
        {"inCondition", graphql::NameOf(SchemaValueOf(InOptions, _inOption))},
        {"outCondition", graphql::NameOf(SchemaValueOf(OutOptions, _outOption))},
    };
    return Input(OptionAnalysisInput(_playerId, std::move(option), _playCount));
}

Task<domain::ZeroOneAnalysis> GetZeroOneAnlysisRequest::CallAPIAction(std::stop_token token)
{
    const auto answer =
        co_await PostAsync<graphql::GetZeroOneAnalysisResponse>(APIName::GetZeroOneAnalysisResult, token);
    // Refers into the answer, which stays alive in the coroutine until the analysis has been
    // returned.
    const auto& result = Require(answer.get_zero_one_analysis_result);

    // The game code, the options and the player are taken from the request, not from the answer.
    // BullRate stays a fraction here, unlike the bull rates in the event block, which are in
    // percent.
    domain::ZeroOneAnalysisFigures figures{
        .GameCode = _gameCode,
        .PPR80stats = SingleOrZero(result.ppr80Average),
        .PPD100stats = SingleOrZero(result.ppd100Average),
        .BestPPR80stats = SingleOrZero(result.ppr80Max),
        .BestPPD100stats = SingleOrZero(result.ppd100Max),
        .BullRate = SingleOrZero(result.bullRateAverage),
        .InOption = _inOption,
        .OutOption = _outOption,
        .CurrentTrendData = TrendOf(result),
        .PlayerId = _playerId,
        .Highest15MissHitSegments = HitRatesOf(result),
        .CheckOutTryCountSegments = CheckOutsOf(result),
    };
    // Reads the list that has just been placed in the figures, so it has to run before they are
    // moved away.
    const CheckOutTotals checkOuts = TotalsOf(figures.CheckOutTryCountSegments);
    // Just one block is assigned; the other keeps the values it was created with.
    if (_isSeparateBull)
        figures.GameEventsForSeparateBull = SeparateBullEventsOf(result, checkOuts);
    else
        figures.GameEventsForFatBull = FatBullEventsOf(result, checkOuts);
    co_return domain::ZeroOneAnalysis(std::move(figures));
}

} // namespace kemu::requests
