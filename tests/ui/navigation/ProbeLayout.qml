import QtQuick
import Kemu.Kit
import Kemu.Navigation

Item {
    id: root

    required property Panel panel
    property int taps
    property var held

    objectName: "layout"

    SlideInAnimation {}

    SlideOutAnimation {}

    SlideOutWithSceneBackgroundAnimation {}

    PopupAnimation {
        contents: root
    }

    PopdownAnimation {
        contents: root
    }

    TapArea {
        objectName: "button"
        width: 100
        height: 100
        onClicked: root.taps++
    }

    TextInput {
        objectName: "field"
        y: 300
        width: 100
    }

    Item {
        y: 100
        width: 100
        height: 100

        TapHandler {
            onTapped: root.taps++
        }
    }
}
