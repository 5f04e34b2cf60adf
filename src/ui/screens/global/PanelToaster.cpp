/*
 * Passes each toast that the panel is opened with on to the view as a signal, and opens the
 * sender's chat room over the current screen on request.
 */
#include "ui/screens/global/PanelToaster.h"

#include "ui/components/InvalidPanelParameter.h"
#include "ui/components/Toaster.h"
#include "ui/components/params/ChatMessageParam.h"
#include "ui/navigation/PanelManager.h"
#include "ui/navigation/transitions/TransitionNames.h"

namespace kemu::ui {

void PanelToaster::OpenChatRoom(const PlayerValue& sender, int roomId)
{
    Forget(Panels().OpenAsGlobalAsync(ChatMessageParam{.ChatInfo = {sender.Player, {}, roomId, 0}},
                                      Transitions::SlideUp));
}

void PanelToaster::OnCreated()
{
    // Called for its effect alone, so that the instance exists from the panel's creation on.
    Toaster::Instance();
}

void PanelToaster::OnOpen(const PanelParam& param)
{
    const auto& toast = RequireParam<Param>(param);
    emit toastRequested({toast.Player}, toast.RoomId);
}

} // namespace kemu::ui
