pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Community

ScreenLayout {
    id: root

    required property PanelFriend panel
    readonly property int tab: panel.tab

    title: tab === PanelFriend.FollowerTab ? Strings.label.Followers
         : tab === PanelFriend.FollowingTab ? Strings.label.Following : Strings.label.Friends
    onBack: panel.Back()

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.space8

        SegmentedTabs {
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin

            SegmentedTab {
                objectName: "tabFriends"
                text: Strings.label.Friends
                checked: root.tab === PanelFriend.FriendTab
                onToggled: root.panel.SelectTab(PanelFriend.FriendTab)
            }

            SegmentedTab {
                objectName: "tabFollowers"
                text: Strings.label.Followers
                checked: root.tab === PanelFriend.FollowerTab
                onToggled: root.panel.SelectTab(PanelFriend.FollowerTab)
            }

            SegmentedTab {
                objectName: "tabFollowing"
                text: Strings.label.Following
                checked: root.tab === PanelFriend.FollowingTab
                onToggled: root.panel.SelectTab(PanelFriend.FollowingTab)
            }
        }

        SearchField {
            objectName: "inputFieldSearch"
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            placeholderText: Strings.message.SearchFor
            text: root.panel.searchString
            onEditingFinished: root.panel.SearchKeyword(text)
            onCleared: root.panel.SearchKeyword("")
        }

        PlayerPagesView {
            objectName: "scroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            pages: root.panel.pages
            emptyIcon: root.panel.searchString !== "" ? "person_search" : "group"
            emptyText: root.panel.searchString !== "" ? Strings.label.ui_NoPlayersFound
                     : root.tab === PanelFriend.FollowerTab ? Strings.label.ui_NoFollowers
                     : root.tab === PanelFriend.FollowingTab ? Strings.label.ui_NoFollowing
                     : Strings.label.ui_NoFriendsYet
            onRetry: root.panel.Reload()

            row: PlayerRow {
                id: friendRow

                objectName: "row"
                onClicked: root.panel.OpenPlayer(player)

                trailing: SecondaryButton {
                    objectName: root.tab === PanelFriend.FollowerTab ? "buttonFollow" : "buttonUnfollow"
                    compact: true
                    text: root.tab === PanelFriend.FollowerTab ? Strings.label.ui_Follow : Strings.label.ui_Unfollow
                    onClicked: root.panel.ChangeFollow(friendRow.player)
                }
            }
        }
    }
}
