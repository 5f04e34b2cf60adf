#pragma once

#include "platform/Task.h"
#include "ui/components/players/PlayerValue.h"
#include "ui/navigation/Panel.h"
#include "ui/navigation/viewmodel/LatestLoad.h"
#include "ui/navigation/viewmodel/RowModel.h"

namespace kemu::ui {

struct PlayerSelectRow
{
    Q_GADGET
    Q_PROPERTY(kemu::ui::PlayerValue player MEMBER Player CONSTANT)

public:
    PlayerValue Player;
};

/// Asks which of the account's players is to be current, when a sign-in finds that none is.
class PanelPlayerSelect : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::RowModelBase* players READ Players CONSTANT FINAL)
    // A position in `PlayerRoster::Tabs`.
    KEMU_PROPERTY(int, tab, Tab)
    KEMU_PROPERTY(bool, canAdd, CanAdd)

public:
    static constexpr auto PanelName = "PanelPlayerSelect"_L1;

    Q_INVOKABLE void ShowTab(int tab) { Forget(RefreshPlayerList(tab)); }
    Q_INVOKABLE static void PlayerSelect(const kemu::ui::PlayerValue& player);
    Q_INVOKABLE void AddPlayer() const;

    RowModelBase* Players() { return &_players; }

protected:
    void OnOpen(const PanelParam& /*param*/) override { ShowTab(0); }

private:
    /// The cells appear one after another, and the add button last.
    Task<> RefreshPlayerList(int tab);

    RowModel<PlayerSelectRow> _players;
    LatestLoad _latestRefresh;
};

} // namespace kemu::ui
