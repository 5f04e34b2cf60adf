#pragma once

#include "platform/Json.h"

namespace kemu::live {

/// What each beat sends.
class IHeartBeatRequest
{
public:
    virtual ~IHeartBeatRequest() = default;

    virtual Json ToJson() const = 0;
};

/// Tells the game server which player is current on which device.
struct HeartBeatRequest final : IHeartBeatRequest
{
    HeartBeatRequest(int playerId, std::optional<QString> device)
        : loginPlayerId(playerId)
        , deviceId(std::move(device))
    {}

    Json ToJson() const override { return {{"loginPlayerId", loginPlayerId}, {"deviceId", deviceId}}; }

    int loginPlayerId;
    std::optional<QString> deviceId;
};

} // namespace kemu::live
