import QtQuick
import QtQuick.Templates as T
import Kemu.Kit

// The background of whatever can be tapped: lighter while pressed, outlined under keyboard focus.
Rectangle {
    required property T.AbstractButton control
    property color restColor: "transparent"

    color: control.down ? Qt.tint(restColor, Theme.pressed) : restColor
    border.color: Theme.link
    border.width: control.visualFocus ? Theme.focusWidth : 0
}
