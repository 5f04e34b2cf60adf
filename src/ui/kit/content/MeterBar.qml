import QtQuick
import QtQuick.Layouts
import Kemu.Kit

Rectangle {
    id: root

    // From 0 to 1.
    property real value: 0
    property color barColor: Theme.action
    property bool fromRight: false

    Layout.fillWidth: true
    implicitHeight: Theme.space8
    radius: height / 2
    color: Theme.fill

    Rectangle {
        x: root.fromRight ? root.width - width : 0
        width: root.value > 0 ? Math.max(height, root.width * Math.min(root.value, 1)) : 0
        height: root.height
        radius: root.radius
        color: root.barColor
    }
}
