#pragma once

#include "domain/analysis/PlayDataAnalysis.h"
#include "domain/rank/Latest30GamesStats.h"
#include "requests/mock/MockRequest.h"

namespace kemu::requests {

class GetPlayDataMockRequest final : public MockRequest<domain::PlayDataAnalysis>
{
private:
    domain::PlayDataAnalysis Draw() const override;
};

/// Takes the most frequent awards of the hub's summary, so that today's lists agree with it.
class GetAwardsAnalysisMockRequest final : public MockRequest<domain::AwardsAnalysis>
{
public:
    GetAwardsAnalysisMockRequest(int movieAwardId, int movieAwardCount, int hitAwardId, int hitAwardCount);

private:
    domain::AwardsAnalysis Draw() const override;

    int _movieAwardId;
    int _movieAwardCount;
    int _hitAwardId;
    int _hitAwardCount;
};

class GetOverallLatest30GamesStatsMockRequest final : public MockRequest<domain::LatestOverall30GamesStats>
{
private:
    domain::LatestOverall30GamesStats Draw() const override;
};

} // namespace kemu::requests
