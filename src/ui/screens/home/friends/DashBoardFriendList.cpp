/*
 * Keeps the loaded friends of the current player and passes them to the strip's controller.
 * ReloadIfOutdated empties everything and loads the first page; a pull then reaches LoadNextPage
 * through the controller's delegate, and Show pushes the result back. First page and next page
 * share one load state, so the later one started wins and the other drops its result.
 */
#include "ui/screens/home/friends/DashBoardFriendList.h"

#include "application/ApplicationMemoryCache.h"
#include "application/SessionEvents.h"
#include "platform/SettingsStore.h"
#include "requests/Fetch.h"
#include "requests/social/PlayerListRequests.h"
#include "storage/CSVCountriesRepository.h"
#include "ui/components/PanelUtility.h"
#include "ui/components/players/PlayerProfiles.h"

#include <QScopeGuard>

#include <algorithm>
#include <utility>

namespace kemu::ui {
namespace {

namespace Cache = application::ApplicationMemoryCache;

constexpr auto ReloadKey = "RefreshDashBoardFriends"_L1;

bool IsActive(const domain::PlayerPtr& player)
{
    return player->PlayerStatus != domain::PlayerStatus::Inactive;
}

} // namespace

// The event only marks the list. Loading waits for ReloadIfOutdated, and as the mark is set from
// the start, the first call loads.
DashBoardFriendList::DashBoardFriendList()
    : _currentPlayerChanged(application::SessionEvents::Instance().CurrentPlayerChanged.Subscribe(
          [this] { _isOutdated = true; }))
{}

// The request lives in the settings store, not in an object, which is why it works without an
// instance and outlasts the run.
void DashBoardFriendList::RequestReload()
{
    SettingsStore::Instance().SetInt(ReloadKey, 1);
}

void DashBoardFriendList::ReloadIfOutdated()
{
    const bool isRequested = SettingsStore::Instance().GetInt(ReloadKey) == 1;
    if (isRequested) {
        SettingsStore::Instance().SetInt(ReloadKey, 0);
    }
    // The exchange stands first so that it runs even when a reload was requested. Both reasons are
    // thus used up together and lead to one reload, not two.
    if (!std::exchange(_isOutdated, false) && !isRequested) {
        return;
    }
    // The former player's friends must go before the load, since a failed load shows whatever is
    // in this list. Show then fills the strip with empty slots for the time of waiting.
    _friends.clear();
    _controller->ClearAllItems();
    SetTotalCount(0);
    _friendsLoad->Reset();
    Show();
    RefreshFriendList();
}

void DashBoardFriendList::OpenFriendDetail(const domain::PlayerPtr& player)
{
    Forget(PlayerProfiles::Open(
        {.Player = player,
         .RelationShip = domain::PlayerRelationShip::Friend,
         .OnRelationShipChanged = Callback(this, &DashBoardFriendList::OnRelationShipChanged)}));
}

Task<requests::PlayerPage> DashBoardFriendList::LoadNextFriends(std::optional<QString> searchString,
                                                                std::optional<QString> cursor)
{
    co_return co_await requests::FetchAsync(std::make_shared<requests::FetchFriendsNextPage>(
        Cache::CurrentPlayer()->ID, searchString, ItemCountPerPage, storage::CSVCountriesRepository::Create(),
        cursor));
}

Task<> DashBoardFriendList::LoadFirstPage()
{
    const PanelUtility::LoadingScope loading;
    // Pulls ask for nothing meanwhile: their page would supersede this one.
    _controller->RefrashFriendList = nullptr;
    bool isLatest = true;
    // Runs on an exception as well: pulls work again, and Show takes the loading cell away, with
    // the friends that were there before.
    const auto finish = qScopeGuard([&] {
        if (isLatest) {
            _controller->RefrashFriendList = Callback(this, &DashBoardFriendList::LoadNextPage);
            Show();
        }
    });

    const auto list = co_await _friendsLoad->Track(
        requests::FetchAsync(std::make_shared<requests::FetchFriends>(
            Cache::CurrentPlayer()->ID, LoadNextFriends, std::nullopt, ItemCountPerPage)),
        // Without friends the strip still shows its empty slots.
        [](const auto& /*friends*/) { return false; });
    // No list means that a newer load has taken over. That one restores the delegate and shows the
    // strip, so this one must do neither.
    if (!list) {
        isLatest = false;
        co_return;
    }
    _friends = (*list)->AllItems();
    SetTotalCount((*list)->TotalCount());
}

// Either end asks for the same page.
Task<> DashBoardFriendList::LoadNextPage(DashBoardFriendController::LoadingType /*end*/)
{
    const auto load = _friendsLoad->Begin();
    // Also after a failure, as the controller ignores pulls until Show has reloaded it. A
    // superseded load leaves this to its successor.
    const auto removeLoadingCell = qScopeGuard([&] {
        if (load.IsLatest()) {
            Show();
        }
    });

    // The cursor is the number of friends already held: with 15 loaded it is "15".
    const requests::PlayerPage page = co_await LoadNextFriends(u""_s, QString::number(_friends.size()));
    if (!load.IsLatest()) {
        co_return;
    }
    SetTotalCount(page.TotalCount);
    for (const auto& item : page.Items) {
        // Stops at the total. With 15 friends held and a total of 17, a page of more than two
        // items adds just two.
        if (std::ssize(_friends) != page.TotalCount) {
            _friends.push_back(item.Item);
        }
    }
}

void DashBoardFriendList::Show()
{
    SetActiveCount(static_cast<int>(std::ranges::count_if(_friends, IsActive)));
    // The padding goes into a copy. The size of _friends serves as the cursor, and IsActive
    // dereferences each entry, so the list itself must hold no empty slots. Three friends give
    // five cells, the last two null; seven give seven.
    std::vector<domain::PlayerPtr> cells = _friends;
    cells.resize(std::max(cells.size(), MinimumSlots));
    _controller->Reload(cells);
}

} // namespace kemu::ui
