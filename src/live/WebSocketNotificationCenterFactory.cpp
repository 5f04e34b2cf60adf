/*
 * Makes a center on the stored session and takes it live once a shared_ptr owns it, as BecomeLive
 * calls shared_from_this.
 */
#include "live/WebSocketNotificationCenterFactory.h"

#include "live/WebSocketNotificationCenter.h"
#include "storage/PpUserSessionRepository.h"

namespace kemu::live {

application::NotificationCenterPtr WebSocketNotificationCenterFactory::Create()
{
    const auto center =
        std::make_shared<WebSocketNotificationCenter>(storage::PpUserSessionRepository::Create());
    center->BecomeLive();
    return center;
}

} // namespace kemu::live
