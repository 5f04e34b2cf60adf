/*
 * Shows the cached current player and opens the screens for editing, choosing a flag and switching
 * players. The player is read again on each opening, and the in-place inputs start out hidden.
 */
#include "ui/screens/account/player/Panel_EditPlayer.h"

#include "application/ApplicationMemoryCache.h"
#include "ui/components/PanelUtility.h"
#include "ui/navigation/transitions/TransitionNames.h"
#include "ui/screens/account/player/PanelEditPlayerModal.h"

namespace kemu::ui {

void Panel_EditPlayer::StartEdit()
{
    // Filled before the inputs appear, from the player that OnOpen has set.
    _playerItem->InitPlayer(_player.Player);
    SetIsInEditMode(true);
}

void Panel_EditPlayer::SelectFlag()
{
    Forget(PanelUtility::OpenFlagSelect({}, false));
}

void Panel_EditPlayer::ToEditModal()
{
    Forget(Panels().OpenAsync(PanelEditPlayerModal::PanelName, PanelEditPlayerModal::SlideUpAnimationName));
}

void Panel_EditPlayer::ToSwitchPlayer()
{
    Forget(Panels().OpenAsync(PanelNames::SwitchPlayer, PanelNames::SwitchPlayerSlideUpAnimation));
    // The inputs are hidden without waiting for the switch screen, so they are not showing on a
    // return from it.
    EndEdit();
}

void Panel_EditPlayer::Back()
{
    Forget(Panels().BackAsync(Transitions::SlideOut, true));
}

void Panel_EditPlayer::OnCreated()
{
    // Needs no capture, as SelectFlag is static; the country shown is ignored.
    _playerItem->CountrySelectDelegate = [](const auto& /*shown*/) { SelectFlag(); };
    _playerItem->NickNameChangeDelegate = Callback(this, &Panel_EditPlayer::MarkEdited);
}

void Panel_EditPlayer::OnOpen(const PanelParam& /*param*/)
{
    SetPlayer({application::ApplicationMemoryCache::CurrentPlayer()});
    EndEdit();
}

} // namespace kemu::ui
