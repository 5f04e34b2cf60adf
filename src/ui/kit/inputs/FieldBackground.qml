import QtQuick
import Kemu.Kit

Rectangle {
    property bool focused: false
    property bool invalid: false

    color: enabled ? Theme.fill : Theme.fillDisabled
    radius: Theme.radiusInput
    border.width: invalid || focused ? Theme.lineWidth : 0
    border.color: invalid ? Theme.error : Theme.link
}
