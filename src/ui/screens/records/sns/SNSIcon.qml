import QtQuick
import Kemu.Kit

// A social service's monogram on a disc.
Rectangle {
    id: root

    property alias monogram: letters.text
    property bool lit: true

    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget
    radius: width / 2
    color: lit ? Theme.link : Theme.fill

    BodyText {
        id: letters

        anchors.centerIn: parent
        weight: Font.Bold
        color: root.lit ? Theme.page : Theme.textSecondary
        Accessible.ignored: true
    }
}
