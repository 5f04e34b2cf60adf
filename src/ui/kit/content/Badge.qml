import QtQuick
import Kemu.Kit

// A count or a short tag. Without text it is a dot.
Rectangle {
    property alias text: label.text
    property alias textColor: label.color

    implicitWidth: text === "" ? implicitHeight : Math.max(implicitHeight, Math.ceil(label.implicitWidth) + Theme.space12)
    implicitHeight: text === "" ? Theme.space8 : Theme.space20
    radius: height / 2
    color: Theme.action

    BodyText {
        id: label

        anchors.centerIn: parent
        size: Theme.sizeSmall
        weight: Font.DemiBold
        color: Theme.textOnAction
    }
}
