import QtQuick
import QtQuick.Templates as T
import Kemu.Kit

// The thin bar that shows the position while a view scrolls: `T.ScrollIndicator.vertical: ScrollHint {}`.
T.ScrollIndicator {
    id: root

    implicitWidth: Theme.space8
    implicitHeight: Theme.space8
    padding: Theme.space2
    minimumSize: 0.05

    contentItem: Rectangle {
        radius: Theme.space2
        color: Theme.textDisabled
        opacity: root.active && root.size < 1 ? 1 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: Theme.durationMedium
            }
        }
    }
}
