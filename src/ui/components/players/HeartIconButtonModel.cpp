/*
 * Turns a relationship into the button's look, and a tap into a change of look followed by a call
 * to the host. `_look` decides what a tap does, while `_relationShip`, which only
 * `BindRelationShip` writes, decides whether following is refused. Unfollowing goes through a
 * confirmation dialog first, whereas following changes the look at once.
 */
#include "ui/components/players/HeartIconButtonModel.h"

#include "foundation/localization/LocalizeKey.h"
#include "ui/components/Notify.h"
#include "ui/components/PanelUtility.h"

namespace kemu::ui {

using domain::PlayerRelationShip;

void HeartIconButtonModel::BindRelationShip(PlayerRelationShip relationShip)
{
    _relationShip = relationShip;
    switch (relationShip) {
    case PlayerRelationShip::Friend:
        return SwitchFriend();
    case PlayerRelationShip::Follower:
        return SwitchFollowers();
    case PlayerRelationShip::Following:
        return SwitchFollowings();
    case PlayerRelationShip::MySelf:
        return SwitchMySelf();
    // These three share one look, so `Follow` has to go back to `_relationShip` to tell a blocked
    // player from a stranger.
    case PlayerRelationShip::None:
    case PlayerRelationShip::Blocked:
    case PlayerRelationShip::Blocking:
        return SwitchNoRelation();
    }
}

void HeartIconButtonModel::Click()
{
    switch (_look) {
    case Look::NoRelation:
        return Follow(Look::Following, OnToFollower);
    case Look::Follower:
        return Follow(Look::Friend, OnFollowBack);
    // Ending a friendship leaves the other side's follow in place, so the look falls back to
    // `Follower` and a further tap would call `OnFollowBack`.
    case Look::Friend:
        return ConfirmUnfollow(LocalizeKey::Message::YesOrNotUnfriending, Look::Follower);
    case Look::Following:
        return ConfirmUnfollow(LocalizeKey::Message::YesOrNotUnfollowing, Look::NoRelation);
    case Look::MySelf:
        return;
    }
}

void HeartIconButtonModel::Follow(Look result, const std::function<void()>& host)
{
    const bool isBlocking = _relationShip == PlayerRelationShip::Blocking;
    if (isBlocking || _relationShip == PlayerRelationShip::Blocked) {
        const QString reason = isBlocking ? LocalizeKey::Error::UnabletoFollowtoBlockingPlayer
                                          : LocalizeKey::Error::UnabletoFollowYouAreBlocked;
        Forget(
            PanelUtility::OpenMessageModal({Table::Error, reason}, {Table::Label, LocalizeKey::Label::OK}));
        return;
    }
    // The look first: a host that fails at once has the last word.
    SetCurrentLook(result);
    Notify(host);
}

void HeartIconButtonModel::ConfirmUnfollow(const QString& questionKey, Look result)
{
    // `result` is bound now, so the look set on confirmation is the one chosen at the tap, even if
    // `_look` changes while the dialog is open.
    Forget(PanelUtility::OpenSelectMessageModal(
        LocalizedString::Get(Table::Message, questionKey), {Table::Label, LocalizeKey::Label::OK},
        {Table::Label, LocalizeKey::Label::Cancel},
        std::bind_front(Callback(this, &HeartIconButtonModel::Unfollow), result)));
}

void HeartIconButtonModel::Unfollow(Look result)
{
    SetCurrentLook(result);
    Notify(OnUnfollow);
}

} // namespace kemu::ui
