#include "requests/playdata/TargetAnalysisRequests.h"

#include "graphql/responses/Target20AnalysisResponse.h"
#include "graphql/responses/TargetBullAnalysisResponse.h"
#include "graphql/types/TargetBullAnalysisResult.h"
#include "graphql/types/TargetBullMode.h"
#include "graphql/types/TargetTwentyAnalysisResult.h"
#include "graphql/types/TargetTwentyMode.h"
#include "requests/mappers/Figures.h"
#include "requests/playdata/HitRates.h"
#include "requests/playdata/Inputs.h"

namespace kemu::requests {

namespace {

/// An analysis for each number of hits, and one of all games for the hit rates.
template <typename Mode>
Json TargetVariables()
{
    const int playerId = CurrentPlayerId();
    const auto inMode = [playerId](Mode mode) {
        return OptionAnalysisInput(playerId, {{"mode", graphql::NameOf(mode)}});
    };
    return {
        {"inputHit5", inMode(Mode::Hit5)},     {"inputHit10", inMode(Mode::Hit10)},
        {"inputHit30", inMode(Mode::Hit30)},   {"inputHit50", inMode(Mode::Hit50)},
        {"inputHit100", inMode(Mode::Hit100)}, {"input", AnalysisInput(playerId)},
    };
}

/// What the analyses of both games have in common.
template <typename Analysis, typename Answer>
Analysis ToTargetAnalysis(int gameCount, const Answer& answer)
{
    Analysis analysis{
        .GameCount = gameCount,
        .RoundAvg5Hit = Require(answer.hit5).finishRoundCountAverage,
        .RoundAvg10Hit = Require(answer.hit10).finishRoundCountAverage,
        .RoundAvg30Hit = Require(answer.hit30).finishRoundCountAverage,
        .RoundAvg50Hit = Require(answer.hit50).finishRoundCountAverage,
        .RoundAvg100Hit = Require(answer.hit100).finishRoundCountAverage,
        .ConsecutiveHitsAvg5Hit = Require(answer.hit5).consecutiveHitCountAverage,
        .ConsecutiveHitsAvg10Hit = Require(answer.hit10).consecutiveHitCountAverage,
        .ConsecutiveHitsAvg30Hit = Require(answer.hit30).consecutiveHitCountAverage,
        .ConsecutiveHitsAvg50Hit = Require(answer.hit50).consecutiveHitCountAverage,
        .ConsecutiveHitsAvg100Hit = Require(answer.hit100).consecutiveHitCountAverage,
    };
    for (const auto& [code, rate] : HitRatesByRing(HitFractionsOf(Require(answer.rate))))
        analysis.MissMainTargetRateList.push_back({code, Require(rate)});
    return analysis;
}

} // namespace

Json GetTarget20AnalysisResult::args() const
{
    return TargetVariables<GraphQLTypes::TargetTwentyMode>();
}

Task<domain::Target20Analysis> GetTarget20AnalysisResult::CallAPIAction(std::stop_token token)
{
    const auto answer =
        co_await PostAsync<graphql::Target20AnalysisResponse>(APIName::GetTargetTwentyAnalysisResult, token);
    auto analysis = ToTargetAnalysis<domain::Target20Analysis>(_gameCount, answer);
    analysis.RateInterSingle = Percent(Require(answer.rate).hitInnerSingle20RateAverage);
    analysis.RateOuterSingle = Percent(Require(answer.rate).hitOuterSingle20RateAverage);
    co_return analysis;
}

Json GetTargetBullAnalysisResult::args() const
{
    return TargetVariables<GraphQLTypes::TargetBullMode>();
}

Task<domain::TargetBullAnalysis> GetTargetBullAnalysisResult::CallAPIAction(std::stop_token token)
{
    const auto answer =
        co_await PostAsync<graphql::TargetBullAnalysisResponse>(APIName::GetTargetBullAnalysisResult, token);
    co_return ToTargetAnalysis<domain::TargetBullAnalysis>(_gameCount, answer);
}

} // namespace kemu::requests
