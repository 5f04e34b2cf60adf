#pragma once

#include <memory>

namespace kemu {

/// Whether the device can reach a network at all. It says nothing of whether the service answers.
class INetworkReachability
{
public:
    virtual ~INetworkReachability() = default;

    /// False only when the system knows that there is no connection; an unknown state counts as reachable.
    virtual bool IsReachable() = 0;

    static std::shared_ptr<INetworkReachability> CreateDefault();
};

namespace Network {

bool IsReachable();

} // namespace Network

} // namespace kemu
