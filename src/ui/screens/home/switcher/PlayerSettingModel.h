#pragma once

#include "domain/player/PlayerProfile.h"
#include "platform/Task.h"
#include "ui/navigation/viewmodel/RowModel.h"
#include "ui/navigation/viewmodel/ViewModel.h"
#include "ui/screens/home/switcher/PlayerSlot.h"

#include <stop_token>

namespace kemu::ui {

/// Behind `PlayerSetting`, the home screen's player switcher. Only a tap changes the current player.
class PlayerSettingModel : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    Q_PROPERTY(kemu::ui::RowModelBase* playerSlots READ PlayerSlots CONSTANT FINAL)
    KEMU_PROPERTY(bool, shown, Shown)
    // 0 for 15.5-inch, 1 for 13.2-inch.
    KEMU_PROPERTY(int, tab, Tab)
    // The current player, or none while the listed board size has no players.
    KEMU_PROPERTY(kemu::ui::PlayerValue, player, Player)

public:
    /// Called after every switch made here.
    std::function<void()> SwitchPlayerDelegate;
    /// Called after the profile has been edited.
    std::function<void()> UpdatePlayerIconDelegate;

    /// Opens on the current player's board size.
    Q_INVOKABLE void Show();
    Q_INVOKABLE void Hide() { SetShown(false); }

    /// A tap on the other tab: lists its players and switches to the first, if there is one.
    Q_INVOKABLE void SwitchBoardList(int tabIndex);
    /// Switches to the slot's player and hides. The first slot does nothing while its player is current.
    Q_INVOKABLE void ChooseSlot(int index);
    Q_INVOKABLE void AddPlayer() const;
    Q_INVOKABLE static void ToProfile();
    Q_INVOKABLE void ToProfileEdit() { Forget(OpenProfileEdit()); }

    /// These list, with the player last chosen first, and switch nobody.
    void ShowBoard155Players() { RefreshPlayerList(0); }
    void ShowBoard132Players() { RefreshPlayerList(1); }

    void PlayerSwitch(const domain::PlayerPtr& player);
    void OnUpdateInfo(const domain::PlayerProfile& profile);
    static void ClearMatchesHistoryPortalRepository();

    RowModelBase* PlayerSlots() { return &_playerSlots; }

    /// Fetches for the switcher are abandoned when `lifetime` fires.
    void SetLifetime(std::stop_token lifetime) { _lifetime = std::move(lifetime); }

private:
    void RefreshPlayerList(int tabIndex);
    Task<> OpenProfileEdit();

    RowModel<PlayerSlot> _playerSlots;
    std::stop_token _lifetime;
};

} // namespace kemu::ui
