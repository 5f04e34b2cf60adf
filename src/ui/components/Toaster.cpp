/*
 * Follows the current notification center and opens a toast panel for its chat messages.
 */
#include "ui/components/Toaster.h"

#include "application/NotificationCenterHolder.h"
#include "platform/ProcessState.h"
#include "ui/components/params/ToastParam.h"
#include "ui/navigation/PanelManager.h"

namespace kemu::ui {

namespace Holder = application::NotificationCenterHolder;

Toaster& Toaster::Instance()
{
    return ProcessWide<Toaster>();
}

// The callback covers centers created later, and the `Attach` in the body one that already exists.
Toaster::Toaster() : _centerCreated(Holder::OnCenterCreated([] { Instance().Attach(); }))
{
    Attach();
}

void Toaster::SubscribeReceiveChat()
{
    _subscribed = true;
    Attach();
}

void Toaster::UnSubscribeReceiveChat()
{
    // Clearing the flag as well keeps `Attach` from subscribing again when a new center is
    // created.
    _subscribed = false;
    _receiveChat = {};
}

void Toaster::Attach()
{
    const auto center = Holder::Center();
    if (_subscribed && center) {
        // Assigning replaces the previous subscription, so repeated calls do not add up.
        _receiveChat = center->OnReceiveChat.Subscribe(&Toaster::OnReceiveChat);
    }
}

void Toaster::OnReceiveChat(const domain::PlayerPtr& player, int roomId, const QString& /*message*/,
                            DateTime /*postedAt*/)
{
    Forget(Panels().OpenAsGlobalAsync(ToastParam{.Player = player, .RoomId = roomId}));
}

} // namespace kemu::ui
