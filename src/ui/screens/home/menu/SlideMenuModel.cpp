#include "ui/screens/home/menu/SlideMenuModel.h"

#include "platform/Device.h"
#include "ui/components/params/CommunityParams.h"
#include "ui/navigation/PanelManager.h"

namespace kemu::ui {

void SlideMenuModel::ToEditPlayer()
{
    Hide();
    Forget(Panels().OpenAsync(u"Panel_EditPlayer"_s, u"SlideIn"_s));
}

void SlideMenuModel::ToAccount()
{
    Hide();
    Forget(Panels().OpenAsync(u"PanelAccount"_s, u"SlideInAccount"_s));
}

void SlideMenuModel::ToSetting()
{
    Forget(Panels().OpenAsync(u"PanelSetting"_s, u"SlideIn"_s));
}

void SlideMenuModel::ToHelp()
{
    Forget(Panels().OpenAsync(u"PanelHelp"_s, u"SlideIn"_s));
}

void SlideMenuModel::ToBlockList()
{
    Forget(Panels().OpenAsync(u"PanelBlockList"_s, u"SlideIn"_s, BlockListParam()));
}

QString SlideMenuModel::Version()
{
    return Device::Facts().AppVersion;
}

} // namespace kemu::ui
