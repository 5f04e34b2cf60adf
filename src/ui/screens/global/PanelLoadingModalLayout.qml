import QtQuick
import Kemu.Kit

Item {
    id: root

    // Input is blocked at once, but a quick answer should not make the screen flash.
    SequentialAnimation on opacity {
        running: root.visible

        PropertyAction {
            value: 0
        }

        PauseAnimation {
            duration: Theme.durationShort
        }

        NumberAnimation {
            to: 1
            duration: Theme.durationMedium
        }
    }

    Backdrop {}

    LoadingSpinner {
        objectName: "spinner"
        anchors.centerIn: parent
    }
}
