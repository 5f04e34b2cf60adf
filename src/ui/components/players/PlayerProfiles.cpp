/*
 * Gathers what the profile panel needs and opens it as a global panel. `Open` takes a finished
 * parameter, `OpenWithRelationShip` first requests the relationship alone, and `OpenFetched`
 * requests both the player and the relationship by id. The two invokable entries start a task and
 * return without awaiting it.
 */
#include "ui/components/players/PlayerProfiles.h"

#include "application/ApplicationMemoryCache.h"
#include "application/Errors.h"
#include "requests/Fetch.h"
#include "requests/player/ProfileRequests.h"
#include "requests/social/RelationshipRequests.h"
#include "storage/CSVCountriesRepository.h"
#include "ui/components/PanelUtility.h"
#include "ui/navigation/transitions/TransitionNames.h"

namespace kemu::ui {
namespace {

/// Holds the loading indicator while `load` runs, and only then: the profile shows its own while it loads.
template <typename T>
Task<T> LoadBeforeOpening(Task<T> load)
{
    // Its scope ends with this coroutine, whether the load succeeds or throws, so the indicator is
    // released before the caller goes on to open the profile.
    const PanelUtility::LoadingScope loading;
    co_return co_await std::move(load);
}

Task<> FetchAndOpen(int playerId)
{
    // A missing player gives id 0 and guests have negative ids, so one test turns both away before
    // a request is made.
    if (playerId <= 0 || playerId == application::ApplicationMemoryCache::CurrentPlayer()->ID) {
        co_return;
    }
    const auto [player, relationShips] =
        co_await LoadBeforeOpening(requests::FetchAsync(std::make_shared<requests::RankingPlayerDetail>(
            playerId, storage::CSVCountriesRepository::Create())));
    // An empty list counts as no relationship here, while `OpenWithRelationShip`, which asks for
    // nothing else, treats it as an error.
    co_await PlayerProfiles::Open({.Player = player,
                                   .RelationShip = relationShips.empty()
                                                       ? domain::PlayerRelationShip::None
                                                       : domain::CreateRelationShip(relationShips.front())});
}

} // namespace

Task<> PlayerProfiles::Open(PlayerProfileParam param)
{
    co_await Panels().OpenAsGlobalAsync(std::move(param), Transitions::SlideUp);
}

Task<> PlayerProfiles::OpenWithRelationShip(domain::PlayerPtr player)
{
    const auto relations =
        co_await LoadBeforeOpening(requests::FetchAsync(std::make_shared<requests::CheckFriendship>(
            application::ApplicationMemoryCache::CurrentPlayer()->ID, player->ID)));
    if (relations.empty()) {
        throw application::SystemError(u"No relationship came back for player %1"_s.arg(player->ID));
    }
    co_await Open({.Player = player, .RelationShip = domain::CreateRelationShip(relations.front())});
}

void PlayerProfiles::OpenFriend(const PlayerValue& player)
{
    if (player.IsValid()) {
        Forget(Open({.Player = player.Player, .RelationShip = domain::PlayerRelationShip::Friend}));
    }
}

void PlayerProfiles::OpenFetched(const PlayerValue& player)
{
    Forget(FetchAndOpen(player.PlayerId()));
}

} // namespace kemu::ui
