import QtQuick
import Kemu.Kit

ListRow {
    id: root

    checkable: true
    chevron: false
    Accessible.role: Accessible.CheckBox

    leading: Icon {
        name: root.checked ? "check_box" : "check_box_outline_blank"
        color: !root.enabled ? Theme.textDisabled : root.checked ? Theme.action : Theme.textSecondary

        // Shows through the tick, which the glyph leaves open.
        Rectangle {
            anchors.fill: parent
            anchors.margins: Theme.space4 + Theme.lineWidth
            z: -1
            visible: root.checked
            color: Theme.textOnAction
        }
    }
}
