import QtQuick
import Kemu.Kit

ListRow {
    id: root

    checkable: true
    chevron: false
    Accessible.role: Accessible.CheckBox

    trailing: Rectangle {
        width: 48
        height: 28
        radius: height / 2
        color: !root.checked ? Theme.fill : root.enabled ? Theme.action : Theme.actionDisabled

        Rectangle {
            x: root.checked ? parent.width - width - y : y
            y: 3
            width: height
            height: parent.height - 2 * y
            radius: height / 2
            color: !root.enabled ? Theme.textDisabled : root.checked ? Theme.textOnAction : Theme.textSecondary

            Behavior on x {
                NumberAnimation {
                    duration: Theme.durationShort
                    easing.type: Easing.OutCubic
                }
            }
        }
    }
}
