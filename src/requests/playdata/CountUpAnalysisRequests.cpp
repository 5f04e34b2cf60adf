/*
 * Queries the server for two kinds of analysis of the current player's practice games and turns
 * each answer into a domain object. For both, args() supplies the query variables and
 * CallAPIAction() posts them, takes the result through Require and maps it. Rates arrive as
 * fractions and leave in percent, while averages of marks pass through unscaled. The game count
 * given to the constructor goes straight into the result and has no part in the query.
 */
#include "requests/playdata/CountUpAnalysisRequests.h"

#include "graphql/responses/CRCountUpAnalysisResponse.h"
#include "graphql/responses/CountUpAnalysisResponse.h"
#include "graphql/types/CountUpAnalysisResult.h"
#include "graphql/types/CricketCountUpAnalysisResult.h"
#include "requests/mappers/Figures.h"
#include "requests/playdata/HitRates.h"
#include "requests/playdata/Inputs.h"

namespace kemu::requests {

namespace {

// Stands in for a game that was not played, so that it stays distinct from a game with a score of
// 0.
constexpr int NoGame = -1;

} // namespace

Json GetCountUpAnalysisResult::args() const
{
    // Read once, so that both inputs name the same player.
    const int playerId = CurrentPlayerId();
    return {
        {"inputAnalysis", OptionAnalysisInput(playerId, {{"separatedBull", _separatedBull}})},
        {"inputScore", {{"playerId", playerId}, {"separatedBull", _separatedBull}}},
    };
}

Task<domain::CountUpAnalysis> GetCountUpAnalysisResult::CallAPIAction(std::stop_token token)
{
    const auto answer =
        co_await PostAsync<graphql::CountUpAnalysisResponse>(APIName::GetCountUpAnalysisResult, token);
    const auto& result = Require(answer.analysisResult);
    // A copy, because the answer is const and the list is resized and moved out below.
    std::vector<int> scores = Require(answer.scoreList);
    // The list leaves with exactly AnalyzedGames entries: a shorter one is filled up at its end
    // with -1, and a longer one loses its tail.
    scores.resize(AnalyzedGames, NoGame);
    co_return domain::CountUpAnalysis(
        _gameCount, Percent(result.bullRateAverage), Percent(result.hatRateAverage),
        Percent(result.target20TripleRateAverage), Percent(result.ton80RateAverage),
        HitRatesByRing(HitFractionsOf(result)), std::move(scores));
}

Json GetCRCountUpAnalysisResult::args() const
{
    return Input(AnalysisInput(CurrentPlayerId()));
}

Task<domain::CRCountUpAnalysis> GetCRCountUpAnalysisResult::CallAPIAction(std::stop_token token)
{
    const auto answer = co_await PostAsync<graphql::CRCountUpAnalysisResponse>(
        APIName::GetCricketCountUpAnalysisResult, token);
    const auto& result = Require(answer.get_cricket_count_up_analysis_result);
    // The HitRate fields are filled from the triple rate on each target, not from a rate of hits
    // of any kind.
    co_return domain::CRCountUpAnalysis{
        .GameCount = _gameCount,
        .TripleRate = Percent(result.tripleRateAverage),
        .Mpr100Rate = result.mpr100Average,
        .MarkAvg20 = result.target20MarkCountAverage,
        .MarkAvg19 = result.target19MarkCountAverage,
        .MarkAvg18 = result.target18MarkCountAverage,
        .MarkAvg17 = result.target17MarkCountAverage,
        .MarkAvg16 = result.target16MarkCountAverage,
        .MarkAvg15 = result.target15MarkCountAverage,
        .MarkAvgBull = result.targetBullMarkCountAverage,
        .HitRate20 = Percent(result.target20TripleRateAverage),
        .HitRate19 = Percent(result.target19TripleRateAverage),
        .HitRate18 = Percent(result.target18TripleRateAverage),
        .HitRate17 = Percent(result.target17TripleRateAverage),
        .HitRate16 = Percent(result.target16TripleRateAverage),
        .HitRate15 = Percent(result.target15TripleRateAverage),
    };
}

} // namespace kemu::requests
