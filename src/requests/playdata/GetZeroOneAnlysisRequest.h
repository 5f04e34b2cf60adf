#pragma once

#include "domain/analysis/ZeroOneAnalysis.h"
#include "requests/GraphQLRequestBase.h"

namespace kemu::requests {

/// A player's latest games of one 01 game under one set of rules. The events of the bull option that
/// was not asked for are all 0, and so is every figure that the server leaves null.
class GetZeroOneAnlysisRequest final : public GraphQLRequestBase<domain::ZeroOneAnalysis>
{
public:
    GetZeroOneAnlysisRequest(domain::GameCode gameCode, int playerId, domain::InOption inOption,
                             domain::OutOption outOption, domain::GameOption gameOption, int playCount);

private:
    Json args() const override;
    Task<domain::ZeroOneAnalysis> CallAPIAction(std::stop_token token) override;

    domain::GameCode _gameCode;
    int _playerId;
    domain::InOption _inOption;
    domain::OutOption _outOption;
    bool _isSeparateBull;
    int _playCount;
};

} // namespace kemu::requests
