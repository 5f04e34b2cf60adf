#include "ui/screens/account/player/Panel_EditPlayer.h"

#include "application/ApplicationMemoryCache.h"
#include "ui/components/PanelUtility.h"

namespace kemu::ui {

void Panel_EditPlayer::StartEdit()
{
    _playerItem->InitPlayer(_player.Player);
    SetIsInEditMode(true);
}

void Panel_EditPlayer::SelectFlag()
{
    Forget(PanelUtility::OpenFlagSelect({}, false));
}

void Panel_EditPlayer::ToEditModal()
{
    Forget(Panels().OpenAsync(u"PanelEditPlayerModal"_s, u"SlideUpEditPlayer"_s));
}

void Panel_EditPlayer::ToSwitchPlayer()
{
    Forget(Panels().OpenAsync(u"PanelSwitchPlayer"_s, u"SlideUpSwitchPlayer"_s));
    EndEdit();
}

void Panel_EditPlayer::Back()
{
    Forget(Panels().BackAsync(u"SlideOut"_s, true));
}

void Panel_EditPlayer::OnCreated()
{
    _playerItem->CountrySelectDelegate = [](const auto& /*shown*/) { SelectFlag(); };
    _playerItem->NickNameChangeDelegate = Callback(this, &Panel_EditPlayer::MarkEdited);
}

void Panel_EditPlayer::OnOpen(const PanelParam& /*param*/)
{
    SetPlayer({application::ApplicationMemoryCache::CurrentPlayer()});
    EndEdit();
}

} // namespace kemu::ui
