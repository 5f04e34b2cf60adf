#pragma once

#include "platform/Network.h"
#include "platform/ProcessState.h"

namespace kemu::test {

/// Stands in for the system's answer until the process state is reset.
class FakeNetwork final : public INetworkReachability
{
public:
    static std::shared_ptr<FakeNetwork> Install()
    {
        auto fake = std::make_shared<FakeNetwork>();
        Service<INetworkReachability>::Provide(fake);
        return fake;
    }

    bool IsReachable() override { return Reachable; }

    bool Reachable = true;
};

} // namespace kemu::test
