import Kemu.Components
import Kemu.Kit

// The heart is filled while the player follows the other, and red while the other follows the player.
IconButton {
    required property HeartIconButtonModel model
    readonly property bool follows: model.look === HeartIconButtonModel.Friend || model.look === HeartIconButtonModel.Following
    readonly property bool isFollowed: model.look === HeartIconButtonModel.Friend || model.look === HeartIconButtonModel.Follower

    enabled: model.look !== HeartIconButtonModel.MySelf
    text: follows ? Strings.label.ui_Unfollow : Strings.label.ui_Follow
    iconName: follows ? "favorite" : "favorite_border"
    iconColor: isFollowed ? Theme.action : follows ? Theme.textPrimary : Theme.textSecondary
    onClicked: model.Click()
}
