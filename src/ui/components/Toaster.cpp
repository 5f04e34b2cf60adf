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

Toaster::Toaster()
{
    Holder::SetOnCenterCreated([] { Instance().SubscribeReceiveChat(); });
    SubscribeReceiveChat();
}

void Toaster::SubscribeReceiveChat()
{
    if (const auto center = Holder::Center()) {
        _receiveChat = center->OnReceiveChat.Subscribe(&Toaster::OnReceiveChat);
    }
}

void Toaster::UnSubscribeReceiveChat()
{
    _receiveChat = {};
}

void Toaster::OnReceiveChat(const domain::PlayerPtr& player, int roomId, const QString& /*message*/,
                            DateTime /*postedAt*/)
{
    Forget(Panels().OpenAsGlobalAsync(ToastParam::PanelName, {},
                                      ToastParam{.Player = player, .RoomId = roomId}));
}

} // namespace kemu::ui
