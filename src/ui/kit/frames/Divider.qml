import QtQuick
import QtQuick.Layouts
import Kemu.Kit

Rectangle {
    Layout.fillWidth: true
    implicitHeight: Theme.lineWidth
    color: Theme.line
}
