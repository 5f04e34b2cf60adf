import QtQuick
import QtQuick.Layouts
import Kemu.Kit

// `toggled` reports a tap that changed the tab; `clicked` also one on the current tab.
TapArea {
    id: root

    property color checkedTextColor: Theme.textPrimary

    Layout.fillWidth: true
    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget
    padding: Theme.space4
    topInset: Theme.space4
    bottomInset: Theme.space4
    checkable: true
    autoExclusive: true
    color: checked ? Theme.fill : "transparent"
    radius: Theme.radiusSmall
    Accessible.role: Accessible.PageTab

    contentItem: FittedText {
        text: root.text
        size: Theme.sizeCaption
        weight: root.checked ? Font.DemiBold : Font.Medium
        color: !root.enabled ? Theme.textDisabled : root.checked ? root.checkedTextColor : Theme.textSecondary
        Accessible.ignored: true
    }
}
