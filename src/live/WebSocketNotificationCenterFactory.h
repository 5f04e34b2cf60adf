#pragma once

#include "application/INotificationCenter.h"

namespace kemu::live {

class WebSocketNotificationCenterFactory final : public application::INotificationCenterFactory
{
public:
    /// Finishes the channel that was live until now.
    application::NotificationCenterPtr Create() override;
};

} // namespace kemu::live
