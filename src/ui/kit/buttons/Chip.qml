import QtQuick
import Kemu.Kit

// A filter, a category or a page number. Bind `checked`: a tap only reports `clicked`.
TapArea {
    id: root

    property color checkedColor: Theme.action
    property color checkedTextColor: Theme.textOnAction

    horizontalPadding: Theme.space16
    topInset: Theme.space4
    bottomInset: Theme.space4
    color: !enabled ? Theme.fillDisabled : checked ? checkedColor : Theme.fill
    radius: height / 2
    checkable: false
    Accessible.role: Accessible.RadioButton
    Accessible.checked: checked
    // Qt makes a button checkable as soon as it is checked.
    onCheckableChanged: checkable = false

    contentItem: BodyText {
        text: root.text
        size: Theme.sizeCaption
        weight: Font.DemiBold
        color: !root.enabled ? Theme.textDisabled : root.checked ? root.checkedTextColor : Theme.textSecondary
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}
