/*
 * Declares two requests for practice analyses, in each of which args() builds the query variables
 * and CallAPIAction() posts them and maps the answer.
 */
#pragma once

#include "domain/analysis/PracticeAnalyses.h"
#include "requests/GraphQLRequestBase.h"

namespace kemu::requests {

// Each analyses the current player's latest 30 games. `gameCount` only labels the result.

class GetCountUpAnalysisResult final : public GraphQLRequestBase<domain::CountUpAnalysis>
{
public:
    GetCountUpAnalysisResult(int gameCount, bool separatedBull)
        : _gameCount(gameCount)
        , _separatedBull(separatedBull)
    {}

private:
    Json args() const override;
    Task<domain::CountUpAnalysis> CallAPIAction(std::stop_token token) override;

    int _gameCount;
    // Sent in both inputs of the query, so that the analysis and the score list follow the same
    // bull option.
    bool _separatedBull;
};

class GetCRCountUpAnalysisResult final : public GraphQLRequestBase<domain::CRCountUpAnalysis>
{
public:
    explicit GetCRCountUpAnalysisResult(int gameCount) : _gameCount(gameCount) {}

private:
    Json args() const override;
    Task<domain::CRCountUpAnalysis> CallAPIAction(std::stop_token token) override;

    int _gameCount;
};

} // namespace kemu::requests
