import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit

// A player's numbers of friends, online matches and likes.
RowLayout {
    id: root

    property playerValue player

    spacing: Theme.space8

    Stat {
        objectName: "txtFriends"
        value: root.player.friendsTotal
        label: Strings.label.Friends
    }

    Stat {
        objectName: "txtMatches"
        value: root.player.onlineMatchTotal
        label: Strings.label.Matches
    }

    Stat {
        objectName: "txtLikes"
        value: root.player.goodTotal
        label: Strings.label.Likes
    }
}
