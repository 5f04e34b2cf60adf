import QtQuick
import Kemu.Kit

// The value of a tapped bar.
Rectangle {
    id: root

    property alias value: valueText.text

    implicitWidth: valueText.implicitWidth + 2 * Theme.space8
    implicitHeight: valueText.implicitHeight + 2 * Theme.space4
    radius: Theme.radiusSmall
    color: Theme.modal
    border.color: Theme.line
    border.width: Theme.lineWidth

    BodyText {
        id: valueText

        objectName: "txtMPRValue"
        anchors.centerIn: parent
        width: implicitWidth
        weight: Font.DemiBold
        singleLine: true
    }
}
