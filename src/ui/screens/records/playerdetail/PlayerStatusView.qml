import QtQuick
import Kemu.Kit
import Kemu.Screens.Records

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
