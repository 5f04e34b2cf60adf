#pragma once

#include "domain/analysis/ZeroOneAnalysis.h"
#include "requests/mock/MockRequest.h"

namespace kemu::requests {

class GetZeroOneAnalysisMockRequest final : public MockRequest<domain::ZeroOneAnalysis>
{
public:
    /// Throws `NotSupported` outside 01 games. The answer is for both bull options, whichever is given.
    GetZeroOneAnalysisMockRequest(domain::GameCode code, int playerId, domain::InOption inOption,
                                  domain::OutOption outOption, domain::GameOption option);

private:
    Duration Wait() const override { return 300ms; }
    domain::ZeroOneAnalysis Draw() const override;

    domain::GameCode _code;
    int _playerId;
    domain::InOption _inOption;
    domain::OutOption _outOption;
};

} // namespace kemu::requests
