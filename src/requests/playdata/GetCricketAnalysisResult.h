#pragma once

#include "domain/analysis/CricketAnalysis.h"
#include "domain/rank/Rank.h"
#include "requests/GraphQLRequestBase.h"

namespace kemu::requests {

/// `statsType` is the scale on which the latest 10 games are compared with the latest 30.
class GetCricketAnalysisResult final : public GraphQLRequestBase<domain::CricketAnalysis>
{
public:
    GetCricketAnalysisResult(int playerId, domain::StatsType statsType)
        : _playerId(playerId)
        , _statsType(statsType)
    {}

private:
    Json args() const override;
    Task<domain::CricketAnalysis> CallAPIAction(std::stop_token token) override;

    int _playerId;
    domain::StatsType _statsType;
};

} // namespace kemu::requests
