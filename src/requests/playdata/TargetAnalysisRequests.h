#pragma once

#include "domain/analysis/PracticeAnalyses.h"
#include "requests/GraphQLRequestBase.h"

namespace kemu::requests {

// Each analyses the current player's latest 30 games. `gameCount` only labels the result.

class GetTarget20AnalysisResult final : public GraphQLRequestBase<domain::Target20Analysis>
{
public:
    explicit GetTarget20AnalysisResult(int gameCount) : _gameCount(gameCount) {}

private:
    Json args() const override;
    Task<domain::Target20Analysis> CallAPIAction(std::stop_token token) override;

    int _gameCount;
};

class GetTargetBullAnalysisResult final : public GraphQLRequestBase<domain::TargetBullAnalysis>
{
public:
    explicit GetTargetBullAnalysisResult(int gameCount) : _gameCount(gameCount) {}

private:
    Json args() const override;
    Task<domain::TargetBullAnalysis> CallAPIAction(std::stop_token token) override;

    int _gameCount;
};

} // namespace kemu::requests
