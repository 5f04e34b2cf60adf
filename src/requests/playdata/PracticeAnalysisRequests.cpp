#include "requests/playdata/PracticeAnalysisRequests.h"

#include "graphql/responses/DeltaShootAnalysisResponse.h"
#include "graphql/responses/HalfItAnalysisResponse.h"
#include "graphql/responses/RotationAnalysisResponse.h"
#include "graphql/types/DeltaShootAnalysisResult.h"
#include "graphql/types/HalfItAnalysisResult.h"
#include "graphql/types/RotationAnalysisResult.h"
#include "graphql/types/RotationMode.h"
#include "requests/mappers/Figures.h"
#include "requests/playdata/Inputs.h"

namespace kemu::requests {

namespace {

/// A number that names no mode is sent as it is, for the server to judge.
QString RotationModeName(int modeId)
{
    using GraphQLTypes::RotationMode;
    constexpr std::array modes{RotationMode::OnlyDouble, RotationMode::OnlyTriple, RotationMode::Open};
    return modeId >= 0 && modeId < std::ssize(modes) ? graphql::NameOf(At(modes, modeId))
                                                     : QString::number(modeId);
}

} // namespace

Json GetDeltaShootAnalysisResult::args() const
{
    return Input(AnalysisInput(CurrentPlayerId()));
}

Task<domain::DeltaShootAnalysis> GetDeltaShootAnalysisResult::CallAPIAction(std::stop_token token)
{
    const auto answer =
        co_await PostAsync<graphql::DeltaShootAnalysisResponse>(APIName::GetDeltaShootAnalysisResult, token);
    const auto& result = Require(answer.get_delta_shoot_analysis_result);
    co_return domain::DeltaShootAnalysis{
        .GameCount = _gameCount,
        .TripleInABed = Percent(result.bedRateAverage),
        .NoBust = Percent(result.noBustRate),
        .KeepRate10 = Percent(result.target10KeepRate),
        .KeepRate11 = Percent(result.target11KeepRate),
        .KeepRate12 = Percent(result.target12KeepRate),
        .KeepRateDoubleTriple = Percent(result.bothRingKeepRate),
        .KeepRate13 = Percent(result.target13KeepRate),
        .KeepRate14 = Percent(result.target14KeepRate),
        .KeepRate15 = Percent(result.target15KeepRate),
        .KeepRateDoubleRing = Percent(result.doubleRingKeepRate),
        .KeepRate16 = Percent(result.target16KeepRate),
        .KeepRate17 = Percent(result.target17KeepRate),
        .KeepRate18 = Percent(result.target18KeepRate),
        .KeepRateTripleRing = Percent(result.tripleRingKeepRate),
        .KeepRate19 = Percent(result.target19KeepRate),
        .KeepRate20 = Percent(result.target20KeepRate),
        .KeepRateBull = Percent(result.targetBullKeepRate),
        .KeepRateDBull = Percent(result.innerBullKeepRate),
        .HalfRate10 = Percent(result.target10BustRate),
        .HalfRate11 = Percent(result.target11BustRate),
        .HalfRate12 = Percent(result.target12BustRate),
        .HalfRateDoubleTriple = Percent(result.bothRingBustRate),
        .HalfRate13 = Percent(result.target13BustRate),
        .HalfRate14 = Percent(result.target14BustRate),
        .HalfRate15 = Percent(result.target15BustRate),
        .HalfRateDoubleRing = Percent(result.doubleRingBustRate),
        .HalfRate16 = Percent(result.target16BustRate),
        .HalfRate17 = Percent(result.target17BustRate),
        .HalfRate18 = Percent(result.target18BustRate),
        .HalfRateTripleRing = Percent(result.tripleRingBustRate),
        .HalfRate19 = Percent(result.target19BustRate),
        .HalfRate20 = Percent(result.target20BustRate),
        .HalfRateBull = Percent(result.targetBullBustRate),
        .HalfRateDBull = Percent(result.innerBullBustRate),
    };
}

Json GetHalfItAnalysisResult::args() const
{
    return Input(AnalysisInput(CurrentPlayerId()));
}

Task<domain::HalfItAnalysis> GetHalfItAnalysisResult::CallAPIAction(std::stop_token token)
{
    const auto answer =
        co_await PostAsync<graphql::HalfItAnalysisResponse>(APIName::GetHalfItAnalysisResult, token);
    const auto& result = Require(answer.get_half_it_analysis_result);
    co_return domain::HalfItAnalysis{
        .GameCount = _gameCount,
        .TripleInABed = Percent(result.bedRateAverage),
        .NoHalf = Percent(result.noHalfRate),
        .KeepRate15 = Percent(result.target15KeepRate),
        .KeepRate16 = Percent(result.target16KeepRate),
        .KeepRateDoubleRing = Percent(result.doubleRingKeepRate),
        .KeepRate17 = Percent(result.target17KeepRate),
        .KeepRate18 = Percent(result.target18KeepRate),
        .KeepRateTripleRing = Percent(result.tripleRingKeepRate),
        .KeepRate19 = Percent(result.target19KeepRate),
        .KeepRate20 = Percent(result.target20KeepRate),
        .KeepRateBull = Percent(result.targetBullKeepRate),
        .HalfRate15 = Percent(result.target15HalfRate),
        .HalfRate16 = Percent(result.target16HalfRate),
        .HalfRateDoubleRing = Percent(result.doubleRingHalfRate),
        .HalfRate17 = Percent(result.target17HalfRate),
        .HalfRate18 = Percent(result.target18HalfRate),
        .HalfRateTripleRing = Percent(result.tripleRingHalfRate),
        .HalfRate19 = Percent(result.target19HalfRate),
        .HalfRate20 = Percent(result.target20HalfRate),
        .HalfRateBull = Percent(result.targetBullHalfRate),
    };
}

Json GetRotationAnalysisResult::args() const
{
    return Input(OptionAnalysisInput(CurrentPlayerId(),
                                     {{"mode", RotationModeName(_modeId)}, {"clockwise", _clockwise}}));
}

Task<domain::RotationAnalysis> GetRotationAnalysisResult::CallAPIAction(std::stop_token token)
{
    const auto answer =
        co_await PostAsync<graphql::RotationAnalysisResponse>(APIName::GetRotationAnalysisResult, token);
    const auto& result = Require(answer.get_rotation_analysis_result);
    co_return domain::RotationAnalysis{
        .GameCount = _gameCount,
        .FinishRoundAvg = result.finishRoundCountAverage,
        .ContinuasRate = Percent(result.continuousRoundRateAverage),
        .SuccessRateList = Percents({
            result.target1SuccessRateAverage,    result.target2SuccessRateAverage,
            result.target3SuccessRateAverage,    result.target4SuccessRateAverage,
            result.target5SuccessRateAverage,    result.target6SuccessRateAverage,
            result.target7SuccessRateAverage,    result.target8SuccessRateAverage,
            result.target9SuccessRateAverage,    result.target10SuccessRateAverage,
            result.target11SuccessRateAverage,   result.target12SuccessRateAverage,
            result.target13SuccessRateAverage,   result.target14SuccessRateAverage,
            result.target15SuccessRateAverage,   result.target16SuccessRateAverage,
            result.target17SuccessRateAverage,   result.target18SuccessRateAverage,
            result.target19SuccessRateAverage,   result.target20SuccessRateAverage,
            result.targetBullSuccessRateAverage,
        }),
    };
}

} // namespace kemu::requests
