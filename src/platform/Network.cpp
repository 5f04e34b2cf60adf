/*
 * Answers whether the device has a network. The free function asks the process's service, whose
 * default implementation queries Qt's network information backend.
 */
#include "platform/Network.h"

#include "platform/ProcessState.h"

#include <QNetworkInformation>

namespace kemu {

namespace {

class SystemNetworkReachability final : public INetworkReachability
{
public:
    bool IsReachable() override
    {
        // The flag is set before the load, so a load that fails is not tried again; while
        // instance() is null the answer is true.
        if (!_loaded) {
            _loaded = true;
            QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
        }
        const auto* information = QNetworkInformation::instance();
        return information == nullptr ||
               information->reachability() != QNetworkInformation::Reachability::Disconnected;
    }

private:
    bool _loaded = false;
};

} // namespace

std::shared_ptr<INetworkReachability> INetworkReachability::CreateDefault()
{
    return std::make_shared<SystemNetworkReachability>();
}

bool Network::IsReachable()
{
    return Service<INetworkReachability>::Get().IsReachable();
}

} // namespace kemu
