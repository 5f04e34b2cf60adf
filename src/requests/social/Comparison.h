#pragma once

#include "domain/player/Player.h"
#include "domain/player/PlayerComparison.h"
#include "requests/GraphQLRequestBase.h"

namespace kemu::requests {

/// Two players' latest 30 games of 01 and of Cricket side by side, with rates in percent.
class Comparison final : public GraphQLRequestBase<domain::PlayerDetailsComparison>
{
public:
    /// `startScoreId` is 2 for 501 and 3 for 701; anything else means 301.
    Comparison(domain::PlayerPtr leftPlayer, domain::PlayerPtr rightPlayer, bool separatedBull,
               int startScoreId)
        : _leftPlayer(std::move(leftPlayer))
        , _rightPlayer(std::move(rightPlayer))
        , _isSeparatedBull(separatedBull)
        , _startScoreId(startScoreId)
    {}

private:
    Json args() const override;
    Task<Response> CallAPIAction(std::stop_token token) override;

    Json ZeroOneInput(const domain::Player& player) const;

    domain::PlayerPtr _leftPlayer;
    domain::PlayerPtr _rightPlayer;
    bool _isSeparatedBull;
    int _startScoreId;
};

} // namespace kemu::requests
