import QtQuick
import Kemu.Kit

// Darkens what lies beneath and keeps taps and the wheel from it.
Rectangle {
    id: root

    signal clicked

    anchors.fill: parent
    color: Theme.scrim

    MouseArea {
        anchors.fill: parent
        onClicked: root.clicked()
        onWheel: wheel => wheel.accepted = true
    }
}
