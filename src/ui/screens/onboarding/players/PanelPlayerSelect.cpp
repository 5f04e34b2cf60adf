#include "ui/screens/onboarding/players/PanelPlayerSelect.h"

#include "application/signin/SwitchPlayerUseCase.h"
#include "platform/Checked.h"
#include "platform/FrameClock.h"
#include "ui/components/params/PanelNames.h"
#include "ui/components/players/PlayerRoster.h"
#include "ui/navigation/PanelManager.h"

namespace kemu::ui {

namespace {
constexpr std::chrono::milliseconds CellInterval(10);
} // namespace

void PanelPlayerSelect::PlayerSelect(const PlayerValue& player)
{
    application::SwitchPlayerUseCase::SwitchTo(Require(player.Player).ID);
    Forget(Panels().OpenAsync(PanelNames::DashBoard, {}, {}, PanelOpenOption::WithAllClearHistory));
}

void PanelPlayerSelect::AddPlayer() const
{
    PlayerRoster::OpenBoardSelect(At(PlayerRoster::Tabs, _tab));
}

Task<> PanelPlayerSelect::RefreshPlayerList(int tab)
{
    const auto refresh = _latestRefresh.Begin();
    const auto players = PlayerRoster::PlayersOf(At(PlayerRoster::Tabs, tab));
    SetTab(tab);
    SetCanAdd(false);
    _players.Reset();
    for (const domain::PlayerPtr& player : players) {
        co_await Delay(CellInterval);
        if (!refresh.IsLatest()) {
            co_return;
        }
        _players.Append({.Player = {player}});
    }
    SetCanAdd(std::ssize(players) < PlayerRoster::PlayerEntryLimit);
}

} // namespace kemu::ui
