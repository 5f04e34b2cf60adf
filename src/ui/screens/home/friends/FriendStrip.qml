import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Home

// The row of friends, with empty slots where there are fewer than five. It runs to the edges of the screen; a
// notice takes its place only when its friends never came.
Item {
    id: root

    required property DashBoardFriendList friendList
    readonly property DashBoardFriendController controller: friendList.controller
    readonly property int itemWidth: Theme.rowHeightLarge
    readonly property bool hasNotice: notice.visible

    Layout.fillWidth: true
    Layout.leftMargin: -Theme.margin
    Layout.rightMargin: -Theme.margin
    implicitHeight: Math.max(Theme.rowHeightLarge + Theme.space12, notice.implicitHeight)

    // Qt 6.4 cannot bind a header, a footer or what a Loader makes to the ids around it.
    // qmllint disable unqualified
    ListView {
        id: scroller

        objectName: "scroller"
        anchors.fill: parent
        visible: !root.hasNotice && !root.controller.looping
        orientation: ListView.Horizontal
        leftMargin: Theme.space8
        rightMargin: Theme.space8
        model: root.controller.rows
        onDragEnded: root.controller.EndDrag(horizontalOvershoot)

        header: LoadingCell {
            end: DashBoardFriendController.First
            onVisibleChanged: if (visible) {
                Qt.callLater(scroller.positionViewAtBeginning);
            }
        }

        footer: LoadingCell {
            end: DashBoardFriendController.Last
            onVisibleChanged: if (visible) {
                Qt.callLater(scroller.positionViewAtEnd);
            }
        }

        delegate: PlayerItemInDashBoardFriend {
            required player

            objectName: "friend"
            width: root.itemWidth
        }
    }

    Loader {
        anchors.fill: parent
        active: !root.hasNotice && root.controller.looping

        sourceComponent: PathView {
            id: loop

            objectName: "scroller"
            model: root.controller.rows
            delegate: scroller.delegate
            pathItemCount: Math.ceil(width / root.itemWidth) + 1

            path: Path {
                startX: -root.itemWidth / 2
                startY: loop.height / 2

                PathLine {
                    relativeX: loop.pathItemCount * root.itemWidth
                    relativeY: 0
                }
            }
        }
    }

    LoadStateView {
        id: notice

        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        load: root.friendList.friendsLoad
        compact: true
        showsLoading: false
        failedText: Strings.label.ui_FriendsNotLoaded
        onRetry: root.friendList.RefreshFriendList()
    }

    component LoadingCell: LoadingListItem {
        required property int end

        width: visible ? root.itemWidth : 0
        height: Theme.avatarSizeMedium
        visible: root.controller.loadingEnd === end
    }
}
