#pragma once

#include "domain/social/PlayerRelationShip.h"
#include "ui/navigation/viewmodel/ViewModel.h"

namespace kemu::ui {

/// Behind a `HeartIconButton`, the follow button. It sends nothing: a tap changes its look and then calls
/// its host, which sends the request and, should that fail, binds the real relationship again.
class HeartIconButtonModel : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")

public:
    enum class Look
    {
        NoRelation,
        Friend,
        Follower,
        Following,
        MySelf,
    };
    Q_ENUM(Look)

    KEMU_PROPERTY(Look, look, CurrentLook)

public:
    /// Follow a follower.
    std::function<void()> OnFollowBack;
    /// Follow a stranger.
    std::function<void()> OnToFollower;
    /// Called once the player has confirmed it.
    std::function<void()> OnUnfollow;

    void BindRelationShip(domain::PlayerRelationShip relationShip);

    /// These change the look alone, as a tap does.
    void SwitchFriend() { SetCurrentLook(Look::Friend); }
    void SwitchFollowers() { SetCurrentLook(Look::Follower); }
    void SwitchFollowings() { SetCurrentLook(Look::Following); }
    void SwitchNoRelation() { SetCurrentLook(Look::NoRelation); }
    void SwitchMySelf() { SetCurrentLook(Look::MySelf); }

    Q_INVOKABLE void Click();

private:
    void Follow(Look result, const std::function<void()>& host);
    void ConfirmUnfollow(const QString& questionKey, Look result);
    void Unfollow(Look result);

    domain::PlayerRelationShip _relationShip = domain::PlayerRelationShip::None;
};

} // namespace kemu::ui
