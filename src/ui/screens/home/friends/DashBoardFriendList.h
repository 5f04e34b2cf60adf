#pragma once

#include "domain/social/PlayerRelationShip.h"
#include "platform/Event.h"
#include "requests/social/PlayerPageRequests.h"
#include "ui/navigation/viewmodel/LoadState.h"
#include "ui/screens/home/friends/DashBoardFriendController.h"

namespace kemu::ui {

/// Loads the current player's friends for the strip: the first page, and one more for each pull.
class DashBoardFriendList : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    Q_PROPERTY(kemu::ui::DashBoardFriendController* controller READ Controller CONSTANT FINAL)
    // Ready once the slots are on show, with or without friends: a failed reload then keeps them and the
    // counts, and the failed notice is only for a strip that never showed.
    Q_PROPERTY(kemu::ui::LoadStatus* friendsLoad READ FriendsLoad CONSTANT FINAL)
    // Among the friends loaded so far.
    KEMU_PROPERTY(int, activeCount, ActiveCount)
    KEMU_PROPERTY(int, totalCount, TotalCount)

public:
    static constexpr int ItemCountPerPage = 15;
    /// Fewer friends than this are followed by empty slots.
    static constexpr std::size_t MinimumSlots = 5;

    DashBoardFriendList();

    /// Has the strip start over when it is next shown, in this run or the next.
    static void RequestReload();

    /// Starts over if a reload was requested or the current player has changed. For whenever the strip shows.
    void ReloadIfOutdated();

    /// Loads the first page; this supersedes any load under way.
    Q_INVOKABLE void RefreshFriendList() { Forget(LoadFirstPage()); }
    void OnRelationShipChanged(int /*playerId*/, domain::PlayerRelationShip) { RefreshFriendList(); }
    void OpenFriendDetail(const domain::PlayerPtr& player);

    static Task<requests::PlayerPage> LoadNextFriends(std::optional<QString> searchString,
                                                      std::optional<QString> cursor);

    DashBoardFriendController* Controller() const { return _controller.get(); }
    LoadStatus* FriendsLoad() const { return _friendsLoad.get(); }

private:
    Task<> LoadFirstPage();
    Task<> LoadNextPage(DashBoardFriendController::LoadingType end);
    void Show();

    std::shared_ptr<DashBoardFriendController> _controller = MakeViewModel<DashBoardFriendController>();
    std::vector<domain::PlayerPtr> _friends;
    /// Also supersedes a pull's page by a first page, and the other way round.
    std::shared_ptr<LoadStatus> _friendsLoad = MakeViewModel<LoadStatus>();
    bool _isOutdated = true;
    Subscription _currentPlayerChanged;
};

} // namespace kemu::ui
