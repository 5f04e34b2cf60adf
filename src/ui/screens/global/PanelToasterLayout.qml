pragma ComponentBehavior: Bound

import QtQuick
import Kemu.Screens.Global

Item {
    id: root

    required property PanelToaster panel

    Component {
        id: template

        ChatMsgToast {
            objectName: "toast"
            onTapped: root.panel.OpenChatRoom(player, roomId)
            onGone: destroy()
        }
    }

    Connections {
        function onToastRequested(player, roomId) {
            template.createObject(root, {
                    "player": player,
                    "roomId": roomId
                });
        }

        target: root.panel
    }
}
