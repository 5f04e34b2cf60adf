pragma ComponentBehavior: Bound

import QtQuick
import Kemu.Components
import Kemu.Kit
import Kemu.Navigation
import Kemu.Screens.Community

ScreenLayout {
    id: root

    required property PanelChatRoomList panel
    readonly property bool ready: panel.load.state === LoadState.Ready

    title: Strings.label.TitleMessage
    onBack: panel.Back()

    actions: LinkButton {
        objectName: "buttonEdit"
        visible: root.ready
        text: root.panel.editCloseText
        onClicked: root.panel.SwitchShowChatlistItemType(!root.panel.isEdit)
    }

    ScrollerList {
        id: list

        objectName: "scroller"
        anchors.fill: parent
        visible: root.ready
        controller: root.panel.controller

        delegate: ChatListItem {
            objectName: "room"
            onClicked: root.panel.OpenRoom(roomId)
            onDeleteClicked: root.panel.DeleteRoom(roomId)
        }
    }

    LoadingSpinner {
        objectName: "listSpinner"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.space16
        visible: root.ready && root.panel.spinning
    }

    LoadStateView {
        anchors.fill: parent
        load: root.panel.load
        emptyIcon: "chat_bubble_outline"
        emptyText: Strings.label.ui_NoChats
        emptyDetail: Strings.label.ui_NoChatsDetail
        onRetry: root.panel.RefreshChatRoom()
    }
}
