/*
 * Turns taps on the heart into follow and unfollow requests for the player on show. Bind hands the
 * heart its callbacks, and BindRelationShip sets the relationship that later requests start from.
 * Both requests run through Attempt, which moves the stored relationship only on success, then
 * redraws the heart and tells the listener either way.
 */
#include "ui/screens/records/playerdetail/PlayerItemInPlayerDetailModel.h"

#include "application/ApplicationMemoryCache.h"
#include "requests/Fetch.h"
#include "requests/social/RelationshipRequests.h"
#include "ui/components/Notify.h"
#include "ui/components/PanelUtility.h"

namespace kemu::ui {

namespace Cache = application::ApplicationMemoryCache;

void PlayerItemInPlayerDetailModel::Bind(const domain::PlayerPtr& player)
{
    SetPlayer({player});
    _heart->OnToFollower = Callback(this, &PlayerItemInPlayerDetailModel::FollowShownPlayer);
    _heart->OnFollowBack = _heart->OnToFollower;
    _heart->OnUnfollow = Callback(this, &PlayerItemInPlayerDetailModel::UnFollowShownPlayer);
}

void PlayerItemInPlayerDetailModel::BindRelationShip(domain::PlayerRelationShip relationShip)
{
    _relationShip = relationShip;
    _heart->BindRelationShip(relationShip);
}

Task<> PlayerItemInPlayerDetailModel::Follow(int ownPlayerId, int targetPlayerId)
{
    const auto request = std::make_shared<requests::Follow>(ownPlayerId, targetPlayerId);
    // Attempt has already put the heart back by the time the failure is thrown on to the caller.
    if (const auto failure = co_await Attempt(requests::FetchAsync(request), domain::Follow)) {
        std::rethrow_exception(failure);
    }
}

Task<> PlayerItemInPlayerDetailModel::UnFollow(int ownPlayerId, int targetPlayerId)
{
    const auto request = std::make_shared<requests::UnFollow>(ownPlayerId, targetPlayerId);
    co_await Attempt(requests::FetchAsync(request), domain::UnFollow);
}

void PlayerItemInPlayerDetailModel::FollowShownPlayer()
{
    Forget(Follow(Cache::CurrentPlayer()->ID, Require(_player.Player).ID));
}

void PlayerItemInPlayerDetailModel::UnFollowShownPlayer()
{
    Forget(UnFollow(Cache::CurrentPlayer()->ID, Require(_player.Player).ID));
}

Task<std::exception_ptr> PlayerItemInPlayerDetailModel::Attempt(Task<int> request, Change change)
{
    std::exception_ptr failure;
    try {
        // The loading scope ends with the try block, before the heart and the listener hear of the
        // outcome.
        const PanelUtility::LoadingScope loading;
        co_await request;
        // A throw from the request skips this step, so a failed follow on None leaves None, and
        // the heart is bound to None again below.
        _relationShip = change(_relationShip);
    } catch (...) {
        failure = std::current_exception();
    }
    _heart->BindRelationShip(_relationShip);
    Notify(OnRelationShipChanged, _relationShip);
    co_return failure;
}

} // namespace kemu::ui
