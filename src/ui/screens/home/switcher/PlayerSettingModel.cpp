/*
 * Runs the player switcher around one routine, `RefreshPlayerList`, which fills a fixed number of
 * slots for a tab and puts the last chosen player in front. Taps go through `PlayerSwitch`, which
 * changes the current player and stores its id as the last chosen for its board size. The next
 * refresh sorts by that id, so a switch has to come before the refresh that is to show it.
 */
#include "ui/screens/home/switcher/PlayerSettingModel.h"

#include "application/ApplicationMemoryCache.h"
#include "requests/Fetch.h"
#include "requests/player/ProfileRequests.h"
#include "storage/caches/InMemoryDashBoardMatchHistoryRepository.h"
#include "ui/components/Notify.h"
#include "ui/components/PanelUtility.h"
#include "ui/components/params/PlayerProfileEditParam.h"
#include "ui/components/players/PlayerProfiles.h"
#include "ui/navigation/transitions/TransitionNames.h"
#include "ui/screens/home/switcher/AccountPlayers.h"

#include <algorithm>

namespace kemu::ui {

namespace Cache = application::ApplicationMemoryCache;
using enum domain::BoardSize;

void PlayerSettingModel::Show()
{
    RefreshPlayerList(AccountPlayers::TabOf(*Cache::CurrentPlayer()));
    SetShown(true);
}

void PlayerSettingModel::SwitchBoardList(int tabIndex)
{
    // An index outside the tabs, such as -1, is ignored. `std::ssize` is signed, so the comparison
    // with an `int` stays signed too.
    if (tabIndex < 0 || tabIndex >= std::ssize(PlayerRoster::Tabs)) {
        return;
    }
    RefreshPlayerList(tabIndex);
    // The refresh pads the list with free slots, so there is a front row even for a size without
    // players; its player is then null and nobody is switched.
    if (const domain::PlayerPtr first = _playerSlots.Rows().front().Player.Player) {
        PlayerSwitch(first);
        // The first slot is now the current player's.
        RefreshPlayerList(tabIndex);
    }
}

void PlayerSettingModel::ChooseSlot(int index)
{
    // Held by value, since the delegate called by `PlayerSwitch` may refresh the list and replace
    // its rows.
    const PlayerSlot slot = At(_playerSlots.Rows(), index);
    // The first slot can hold a player who is not current, for example after `ShowBoard132Players`
    // while a 15.5-inch player is current. A tap on it must then still switch.
    if (index > 0 || !slot.IsCurrent) {
        PlayerSwitch(slot.Player.Player);
        Hide();
    }
}

void PlayerSettingModel::AddPlayer() const
{
    PlayerRoster::OpenBoardSelect(At(PlayerRoster::Tabs, _tab));
}

void PlayerSettingModel::ToProfile()
{
    Forget(PlayerProfiles::Open(
        {.Player = Cache::CurrentPlayer(), .RelationShip = domain::PlayerRelationShip::MySelf}));
}

void PlayerSettingModel::PlayerSwitch(const domain::PlayerPtr& player)
{
    AccountPlayers::SwitchTo(Require(player));
    storage::PpUserSessionRepository session;
    // Each board size keeps its own last player, so a switch on one tab leaves the order of the
    // other alone.
    if (player->Is155Player()) {
        session.SetLastPlayer155ID(player->ID);
    } else {
        session.SetLastPlayer132ID(player->ID);
    }
    SetPlayer({Cache::CurrentPlayer()});
    // Comes last, so that the listener finds the cache, the stored id and `player` already
    // changed.
    Notify(SwitchPlayerDelegate);
}

void PlayerSettingModel::OnUpdateInfo(const domain::PlayerProfile& /*profile*/)
{
    RefreshPlayerList(_tab);
    Notify(UpdatePlayerIconDelegate);
}

void PlayerSettingModel::ClearMatchesHistoryPortalRepository()
{
    Forget(storage::InMemoryDashBoardMatchHistoryRepository::Create()->Clear());
}

void PlayerSettingModel::RefreshPlayerList(int tabIndex)
{
    const domain::BoardSize size = At(PlayerRoster::Tabs, tabIndex);
    const storage::PpUserSessionRepository session;
    const int lastChosenId = size == Inch155 ? session.LastPlayer155ID() : session.LastPlayer132ID();

    std::vector<PlayerSlot> rows = AccountPlayers::SlotsOf(size);
    // Stable, so the other players keep their order: with ids 4, 7, 9 and 7 last chosen, the rows
    // become 7, 4, 9. An id that matches nobody changes nothing.
    std::ranges::stable_partition(
        rows, [&](const PlayerSlot& slot) { return slot.Player.PlayerId() == lastChosenId; });
    SetTab(tabIndex);
    // Has to look at `rows` before the resize, after which free slots would hide that the size has
    // no players.
    SetPlayer({rows.empty() ? nullptr : Cache::CurrentPlayer()});
    rows.resize(PlayerRoster::PlayerEntryLimit);
    _playerSlots.Update(std::move(rows));
    ClearMatchesHistoryPortalRepository();
}

Task<> PlayerSettingModel::OpenProfileEdit()
{
    std::optional<domain::PlayerProfile> profile;
    {
        // The inner block ends the loading display before the edit screen opens.
        const PanelUtility::LoadingScope loading;
        profile = co_await requests::FetchAsync(
            std::make_shared<requests::GetProfile>(Cache::CurrentPlayer()), _lifetime);
    }
    co_await Panels().OpenAsGlobalAsync(
        PlayerProfileEditParam{.Profile = *profile,
                               .OnUpdate = Callback(this, &PlayerSettingModel::OnUpdateInfo)},
        Transitions::SlideUp);
}

} // namespace kemu::ui
