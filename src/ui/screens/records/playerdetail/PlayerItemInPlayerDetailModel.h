#pragma once

#include "platform/Task.h"
#include "ui/components/players/HeartIconButtonModel.h"
#include "ui/components/players/PlayerValue.h"

namespace kemu::ui {

/// Behind a `PlayerItemInPlayerDetail`, the head of a profile: turns taps on its heart into requests.
class PlayerItemInPlayerDetailModel : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    Q_PROPERTY(kemu::ui::HeartIconButtonModel* heart READ Heart CONSTANT FINAL)
    KEMU_PROPERTY(kemu::ui::PlayerValue, player, Player)

public:
    using OnRelationShipChangedDelegate = std::function<void(domain::PlayerRelationShip)>;

    /// Called after every attempt to follow or unfollow, with the relationship as it then stands.
    OnRelationShipChangedDelegate OnRelationShipChanged;

    void Bind(const domain::PlayerPtr& player);
    void BindRelationShip(domain::PlayerRelationShip relationShip);
    void ClearPlayer() { SetPlayer({}); }

    /// After a failure the heart shows the unchanged relationship. `Follow` passes the failure on, and
    /// `UnFollow` keeps quiet about it.
    Task<> Follow(int ownPlayerId, int targetPlayerId);
    Task<> UnFollow(int ownPlayerId, int targetPlayerId);

    HeartIconButtonModel* Heart() const { return _heart.get(); }

private:
    using Change = domain::PlayerRelationShip (*)(domain::PlayerRelationShip);

    void FollowShownPlayer();
    void UnFollowShownPlayer();
    /// Yields the failure, if there was one.
    Task<std::exception_ptr> Attempt(Task<int> request, Change change);

    std::shared_ptr<HeartIconButtonModel> _heart = MakeViewModel<HeartIconButtonModel>();
    domain::PlayerRelationShip _relationShip = domain::PlayerRelationShip::None;
};

} // namespace kemu::ui
