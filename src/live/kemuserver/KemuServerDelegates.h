#pragma once

#include "live/kemuserver/KemuServerListeners.h"

#include <memory>

namespace kemu::live {

/// Turns each text from the game server into at most one call on a listener. It does not keep its listeners
/// alive, and drops what is meant for one that is absent or gone.
class KemuServerDelegates
{
public:
    explicit KemuServerDelegates(
        std::weak_ptr<IKemuServerMessageEventListener> listener,
        std::weak_ptr<IKemuServerHeartBeatMessageEventListener> heartBeatMessageEventListener = {},
        std::weak_ptr<IKemuServerMessageRemoteDoublesEventListener> remoteDoublesEventListener = {});

    /// Throws `ParseResponseError` for a text that is no JSON object, and `graphql::JsonReadError` for a
    /// member of the wrong type.
    void InvokeDelegates(const QString& response) const;

private:
    void Dispatch(const Json& json) const;

    std::weak_ptr<IKemuServerMessageEventListener> _listener;
    std::weak_ptr<IKemuServerHeartBeatMessageEventListener> _heartBeatMessageEventListener;
    std::weak_ptr<IKemuServerMessageRemoteDoublesEventListener> _remoteDoublesEventListener;
};

} // namespace kemu::live
