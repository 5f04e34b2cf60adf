import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Kemu.Kit

// One line of input without label or error line.
T.TextField {
    id: root

    property bool invalid: false

    Layout.fillWidth: true
    implicitWidth: Theme.tileSize
    implicitHeight: Theme.controlHeight
    leftPadding: Theme.space16
    rightPadding: Theme.space16
    verticalAlignment: TextInput.AlignVCenter
    font: Theme.typeface.Font(Theme.sizeBody, Font.Normal)
    color: enabled ? Theme.textPrimary : Theme.textDisabled
    selectionColor: Theme.link
    selectedTextColor: Theme.page
    passwordCharacter: "•"
    hoverEnabled: false
    Accessible.name: placeholderText

    background: FieldBackground {
        focused: root.activeFocus
        invalid: root.invalid
    }

    FittedText {
        x: root.leftPadding
        width: root.width - root.leftPadding - root.rightPadding
        y: Theme.space4
        height: root.height - 2 * y
        visible: root.length === 0 && root.preeditText === "" && text !== ""
        text: root.placeholderText
        color: root.enabled ? Theme.textSecondary : Theme.textDisabled
        horizontalAlignment: Text.AlignLeft
        Accessible.ignored: true
    }
}
