#pragma once

#include "domain/analysis/PracticeAnalyses.h"
#include "requests/GraphQLRequestBase.h"

namespace kemu::requests {

// Each analyses the current player's latest 30 games. `gameCount` only labels the result.

class GetDeltaShootAnalysisResult final : public GraphQLRequestBase<domain::DeltaShootAnalysis>
{
public:
    explicit GetDeltaShootAnalysisResult(int gameCount) : _gameCount(gameCount) {}

private:
    Json args() const override;
    Task<domain::DeltaShootAnalysis> CallAPIAction(std::stop_token token) override;

    int _gameCount;
};

class GetHalfItAnalysisResult final : public GraphQLRequestBase<domain::HalfItAnalysis>
{
public:
    explicit GetHalfItAnalysisResult(int gameCount) : _gameCount(gameCount) {}

private:
    Json args() const override;
    Task<domain::HalfItAnalysis> CallAPIAction(std::stop_token token) override;

    int _gameCount;
};

class GetRotationAnalysisResult final : public GraphQLRequestBase<domain::RotationAnalysis>
{
public:
    /// `modeId` is 0 for doubles only, 1 for triples only and 2 for any ring.
    GetRotationAnalysisResult(int gameCount, int modeId, bool clockwise)
        : _gameCount(gameCount)
        , _modeId(modeId)
        , _clockwise(clockwise)
    {}

private:
    Json args() const override;
    Task<domain::RotationAnalysis> CallAPIAction(std::stop_token token) override;

    int _gameCount;
    int _modeId;
    bool _clockwise;
};

} // namespace kemu::requests
