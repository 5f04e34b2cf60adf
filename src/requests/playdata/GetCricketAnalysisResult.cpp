/*
 * Fetches a player's Cricket figures over two spans of games in one query and builds the analysis
 * from the longer span. The shorter span serves only to tell whether the player's average is
 * rising. ToFigures scales and copies the server's figures first; the rate of rounds without marks
 * and the play type are then derived from its output, so they have to follow it.
 */
#include "requests/playdata/GetCricketAnalysisResult.h"

#include "graphql/responses/GetCricketAnalysisResultResponse.h"
#include "graphql/types/CricketAnalysisResult.h"
#include "requests/mappers/Figures.h"
#include "requests/playdata/Inputs.h"

#include <algorithm>

namespace kemu::requests {

namespace {

// Leaves IsUp, NoMarkRate and PlayType for the caller to fill. The three lists share one order of
// targets, 20 down to 15 and then the bull, so an index means the same target in each.
domain::CricketAnalysis ToFigures(const GraphQLTypes::CricketAnalysisResult& result)
{
    return {
        .GameCount = AnalyzedGames,
        .Average80 = result.mpr80Average,
        .HighScore80 = result.mpr80Max,
        .Average100 = result.mpr100Average,
        .HighScore100 = result.mpr100Max,
        .TripleRate = Percent(result.tripleRateAverage),
        .Mark9Rate = Percent(result.mark9RateAverage),
        .OpenAreaAvgTimesList = {result.dartCountToGet3Marks20Average, result.dartCountToGet3Marks19Average,
                                 result.dartCountToGet3Marks18Average, result.dartCountToGet3Marks17Average,
                                 result.dartCountToGet3Marks16Average, result.dartCountToGet3Marks15Average,
                                 result.dartCountToGet3MarksBullAverage},
        .AttackRateList =
            Percents({result.opened20Rate, result.opened19Rate, result.opened18Rate, result.opened17Rate,
                      result.opened16Rate, result.opened15Rate, result.openedBullRate}),
        .DefenceRateList =
            Percents({result.closed20BeforeOpponentScoredRate, result.closed19BeforeOpponentScoredRate,
                      result.closed18BeforeOpponentScoredRate, result.closed17BeforeOpponentScoredRate,
                      result.closed16BeforeOpponentScoredRate, result.closed15BeforeOpponentScoredRate,
                      result.closedBullBeforeOpponentScoredRate}),
        .WinGameRounds = result.winRoundAverage,
        .GameControlRate = Percent(result.havingControlRate),
        .ComebackRate = Percent(result.comebackRate),
        .TargetShootRate = Percent(result.shootRateAverage),
        .KeepRate = Percent(result.keepRateAverage),
        .FirstRoundOpenRate = Percent(result.firstRoundOpenRate),
        .FirstRoundMark = result.firstRoundMarkCountAverage,
        .WhiteHorseRate = Percent(result.whiteHorseRateAverage),
        .ThreeInABedRate = Percent(result.bedRateAverage),
        .Mark8Rate = Percent(result.mark8RateAverage),
        .Mark7Rate = Percent(result.mark7RateAverage),
        .Mark6Rate = Percent(result.mark6RateAverage),
        .Mark5Rate = Percent(result.mark5RateAverage),
        .Mark4Rate = Percent(result.mark4RateAverage),
        .Mark3Rate = Percent(result.mark3RateAverage),
        .Mark2Rate = Percent(result.mark2RateAverage),
        .Mark1Rate = Percent(result.mark1RateAverage),
    };
}

// What the rates for one to nine marks leave of 100 percent: rates that add up to 93.5 give 6.5.
// Needs the rates already in percent.
double NoMarkRateOf(const domain::CricketAnalysis& play)
{
    const double marked = play.Mark9Rate + play.Mark8Rate + play.Mark7Rate + play.Mark6Rate + play.Mark5Rate +
                          play.Mark4Rate + play.Mark3Rate + play.Mark2Rate + play.Mark1Rate;
    // Nine separate rates can add up to slightly more than 100, and the floor keeps that from
    // becoming a negative rate.
    return std::max(0.0, 100 - marked);
}

// Four is the smallest majority of the seven targets in each list. A rate on the threshold counts,
// so 50, 50, 50, 50, 10, 10, 10 passes at 50.
bool ReachesOnMostTargets(const std::vector<double>& rates, double threshold)
{
    return std::ranges::count_if(rates, [=](double rate) { return rate >= threshold; }) >= 4;
}

/// The first style that fits.
QString PlayTypeOf(const domain::CricketAnalysis& play)
{
    // The order of the tests is a ranking: a player with a control rate of 35 and a comeback rate
    // of 40 is a GAME RULER, not a HUNTER. The thresholds are in percent.
    if (play.GameControlRate >= 30)
        return u"GAME RULER"_s;
    if (play.ComebackRate >= 25)
        return u"HUNTER"_s;
    // An average of 0 must not pass for a very fast win, hence the lower bound.
    if (play.WinGameRounds > 0 && play.WinGameRounds <= 7)
        return u"SPEED STAR"_s;
    // The order of the additions decides a sum that lies on the threshold.
    if (play.Mark9Rate + (play.Mark8Rate + (play.Mark7Rate + (play.Mark6Rate + play.Mark5Rate))) >= 50)
        return u"MARK KING"_s;
    if (play.TargetShootRate >= 70)
        return u"SNIPER"_s;
    if (play.KeepRate >= 65)
        return u"SHOOTER"_s;
    if (ReachesOnMostTargets(play.AttackRateList, 50))
        return u"AGGRESSIVE"_s;
    // Attack has to reach 50 percent on its targets, defence only 30. Whoever fits no style is
    // STANDARD.
    return ReachesOnMostTargets(play.DefenceRateList, 30) ? u"DEFENSIVE"_s : u"STANDARD"_s;
}

} // namespace

Json GetCricketAnalysisResult::args() const
{
    // The two names keep the spans apart in the answer. The second call leaves the number of games
    // to AnalysisInput.
    return {{"inputAnalysisLast10", AnalysisInput(_playerId, RecentGames)},
            {"inputAnalysisLast30", AnalysisInput(_playerId)}};
}

Task<domain::CricketAnalysis> GetCricketAnalysisResult::CallAPIAction(std::stop_token token)
{
    const auto answer = co_await PostAsync<graphql::GetCricketAnalysisResultResponse>(
        APIName::GetCricketAnalysisResult, token);
    const auto& last10 = Require(answer.analysisResultLast10);
    const auto& last30 = Require(answer.analysisResultLast30);

    domain::CricketAnalysis analysis = ToFigures(last30);
    // Both sides use the scale that the caller chose. The comparison is strict, so equal averages
    // do not count as rising.
    analysis.IsUp = _statsType == domain::StatsType::Use100 ? last10.mpr100Average > last30.mpr100Average
                                                            : last10.mpr80Average > last30.mpr80Average;
    analysis.NoMarkRate = NoMarkRateOf(analysis);
    analysis.PlayType = PlayTypeOf(analysis);
    co_return analysis;
}

} // namespace kemu::requests
