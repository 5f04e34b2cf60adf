/*
 * Compares two players by made-up figures, keeping both player objects until the request runs,
 * although only their nicknames reach the answer.
 */
#pragma once

#include "domain/player/Player.h"
#include "domain/player/PlayerComparison.h"
#include "requests/mock/MockRequest.h"

namespace kemu::requests {

class GetComparisonDataMockRequest final : public MockRequest<domain::PlayerDetailsComparison>
{
public:
    GetComparisonDataMockRequest(domain::PlayerPtr leftPlayer, domain::PlayerPtr rightPlayer)
        : _leftPlayer(std::move(leftPlayer))
        , _rightPlayer(std::move(rightPlayer))
    {}

private:
    domain::PlayerDetailsComparison Draw() const override;

    domain::PlayerPtr _leftPlayer;
    domain::PlayerPtr _rightPlayer;
};

} // namespace kemu::requests
