/*
 * Takes the player from the slide menu to other screens, starting each opening without waiting for
 * it. The shown flag is the state that matters here: the static methods cannot touch it, which is
 * why the menu is still open on return.
 */
#include "ui/screens/home/menu/SlideMenuModel.h"

#include "platform/Device.h"
#include "ui/components/params/CommunityParams.h"
#include "ui/components/params/PanelNames.h"
#include "ui/navigation/PanelManager.h"
#include "ui/navigation/transitions/TransitionNames.h"
#include "ui/screens/home/settings/PanelHelp.h"
#include "ui/screens/home/settings/PanelSetting.h"

namespace kemu::ui {

void SlideMenuModel::ToEditPlayer()
{
    // Hidden at once, before the screen has opened; nothing here shows the menu again if opening
    // fails.
    Hide();
    Forget(Panels().OpenAsync(PanelNames::EditPlayer, Transitions::SlideIn));
}

void SlideMenuModel::ToAccount()
{
    Hide();
    Forget(Panels().OpenAsync(PanelNames::Account, PanelNames::AccountSlideInAnimation));
}

void SlideMenuModel::ToSetting()
{
    Forget(Panels().OpenAsync(PanelSetting::PanelName, Transitions::SlideIn));
}

void SlideMenuModel::ToHelp()
{
    Forget(Panels().OpenAsync(PanelHelp::PanelName, Transitions::SlideIn));
}

void SlideMenuModel::ToBlockList()
{
    Forget(Panels().OpenAsync(BlockListParam(), Transitions::SlideIn));
}

QString SlideMenuModel::Version()
{
    return Device::Facts().AppVersion;
}

} // namespace kemu::ui
