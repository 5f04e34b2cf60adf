#pragma once

#include "domain/customize/PlayerCustomSettings.h"
#include "requests/GraphQLRequestBase.h"

namespace kemu::requests {

/// The player's choice for every slot; a slot without one holds its built-in item.
class GetMyCustomizeSetting final : public GraphQLRequestBase<domain::PlayerCustomSettingsPtr>
{
public:
    explicit GetMyCustomizeSetting(int playerId) : _playerId(playerId) {}

private:
    Json args() const override;
    Task<domain::PlayerCustomSettingsPtr> CallAPIAction(std::stop_token token) override;

    int _playerId;
};

} // namespace kemu::requests
