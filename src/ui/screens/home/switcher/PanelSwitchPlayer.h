#pragma once

#include "ui/components/params/PanelNames.h"
#include "ui/navigation/Panel.h"
#include "ui/navigation/viewmodel/RowModel.h"
#include "ui/screens/home/switcher/PlayerSlot.h"

namespace kemu::ui {

/// Lists the account's players by board size; choosing one leads to a fresh home screen.
class PanelSwitchPlayer : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::RowModelBase* players READ Players CONSTANT FINAL)
    // 0 for 15.5-inch, 1 for 13.2-inch.
    KEMU_PROPERTY(int, tab, Tab)
    KEMU_PROPERTY(bool, canAdd, CanAdd)
    KEMU_PROPERTY(bool, isPlayerDeleteMode, IsPlayerDeleteMode)

public:
    static constexpr auto PanelName = PanelNames::SwitchPlayer;
    static constexpr auto SlideUpAnimationName = PanelNames::SwitchPlayerSlideUpAnimation;

    /// Lists the tab's players and switches nobody.
    Q_INVOKABLE void RefreshPlayerList(int tabIndex);
    Q_INVOKABLE static void PlayerSwitch(const kemu::ui::PlayerValue& player);
    /// Does nothing: players cannot be deleted from the app.
    Q_INVOKABLE static void PlayerDelete(const kemu::ui::PlayerValue& /*player*/) {}
    Q_INVOKABLE void AddPlayer() const;
    Q_INVOKABLE static void Back();

    RowModelBase* Players() { return &_players; }

protected:
    void OnOpen(const PanelParam& param) override;

private:
    RowModel<PlayerSlot> _players;
};

} // namespace kemu::ui
