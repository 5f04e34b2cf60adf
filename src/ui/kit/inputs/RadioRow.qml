import QtQuick
import Kemu.Kit

// Rows with the same parent exclude each other.
ListRow {
    id: root

    checkable: true
    autoExclusive: true
    chevron: false
    Accessible.role: Accessible.RadioButton

    trailing: Icon {
        name: root.checked ? "radio_button_checked" : "radio_button_unchecked"
        color: !root.enabled ? Theme.textDisabled : root.checked ? Theme.action : Theme.textSecondary
    }
}
