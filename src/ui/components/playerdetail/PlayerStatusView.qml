import QtQuick
import Kemu.Components
import Kemu.Kit

Row {
    id: root

    required property PlayerStatusViewModel model
    property alias showsText: txtStatus.visible

    spacing: Theme.space4

    Badge {
        objectName: "statusMark"
        anchors.verticalCenter: parent.verticalCenter
        visible: color.valid && color.a > 0
        color: root.model.markColor
    }

    CaptionText {
        id: txtStatus

        objectName: "txtStatus"
        text: root.model.statusName
    }
}
