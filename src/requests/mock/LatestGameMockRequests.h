/*
 * Mock requests for the analysis of a player's latest games, one class template for all kinds of
 * game. The template creates the analysis, sets the game count it was given and lets overload
 * resolution pick the function that draws the rest.
 */
#pragma once

#include "domain/analysis/CricketAnalysis.h"
#include "domain/analysis/PracticeAnalyses.h"
#include "requests/mock/MockRequest.h"

namespace kemu::requests {

namespace detail {
// The argument type alone selects the overload, at compile time. A further analysis needs its own
// declaration here before LatestGameMockRequest can be used with it.
void DrawFigures(domain::CricketAnalysis& analysis);
void DrawFigures(domain::CountUpAnalysis& analysis);
void DrawFigures(domain::CRCountUpAnalysis& analysis);
void DrawFigures(domain::DeltaShootAnalysis& analysis);
void DrawFigures(domain::HalfItAnalysis& analysis);
void DrawFigures(domain::RotationAnalysis& analysis);
void DrawFigures(domain::Target20Analysis& analysis);
void DrawFigures(domain::TargetBullAnalysis& analysis);
} // namespace detail

template <typename Analysis>
class LatestGameMockRequest : public MockRequest<Analysis>
{
public:
    explicit LatestGameMockRequest(int gameCount) : _gameCount(gameCount) {}

private:
    // Final, so a derived request can change how it is constructed but not how the answer is made.
    Analysis Draw() const final
    {
        Analysis analysis;
        analysis.GameCount = _gameCount;
        detail::DrawFigures(analysis);
        return analysis;
    }

    int _gameCount;
};

using GetLatestGameAnalysisCricketMockRequest = LatestGameMockRequest<domain::CricketAnalysis>;
using GetLatestGameAnalysisCountUpMockRequest = LatestGameMockRequest<domain::CountUpAnalysis>;
using GetLatestGameAnalysisCRCountUpMockRequest = LatestGameMockRequest<domain::CRCountUpAnalysis>;
using GetLatestGameAnalysisDeltaShootMockRequest = LatestGameMockRequest<domain::DeltaShootAnalysis>;
using GetLatestGameAnalysisHalfItMockRequest = LatestGameMockRequest<domain::HalfItAnalysis>;
using GetLatestGameAnalysisTarget20MockRequest = LatestGameMockRequest<domain::Target20Analysis>;
using GetLatestGameAnalysisTargetBullMockRequest = LatestGameMockRequest<domain::TargetBullAnalysis>;

// A class and not an alias because its constructor takes two more arguments. Both are ignored: the
// figures are the same kind of draw for any mode and direction.
class GetLatestGameAnalysisRotationMockRequest final : public LatestGameMockRequest<domain::RotationAnalysis>
{
public:
    GetLatestGameAnalysisRotationMockRequest(int gameCount, int /*modeId*/, bool /*clockwise*/)
        : LatestGameMockRequest(gameCount)
    {}
};

} // namespace kemu::requests
