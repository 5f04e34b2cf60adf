pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kemu.Kit

// One cell for each character of a mailed code. The cells only mirror an unseen input that lies over them.
FocusScope {
    id: root

    property alias text: input.text
    property alias error: errorLine.text
    property int codeLimit: 6
    // Takes the keyboard whenever it comes into view.
    property bool autoFocus: false

    signal textEdited
    signal accepted

    function focusInput() {
        input.forceActiveFocus();
    }

    function focusIfWanted() {
        if (autoFocus && visible) {
            focusInput();
        }
    }

    Layout.fillWidth: true
    implicitHeight: errorLine.visible ? errorLine.y + errorLine.height : cells.height
    onVisibleChanged: focusIfWanted()
    Component.onCompleted: focusIfWanted()

    Row {
        id: cells

        height: Theme.rowHeight
        spacing: Theme.space8

        Repeater {
            model: root.codeLimit

            FieldBackground {
                id: cell

                required property int index

                width: (root.width - cells.spacing * (root.codeLimit - 1)) / root.codeLimit
                height: cells.height
                focused: input.activeFocus && index === Math.min(input.length, root.codeLimit - 1)
                invalid: root.error !== ""

                FigureText {
                    objectName: "codeText" + cell.index
                    anchors.centerIn: parent
                    text: input.text.charAt(cell.index)
                    Accessible.ignored: true
                }
            }
        }
    }

    TextInput {
        id: input

        width: root.width
        height: cells.height
        focus: true
        opacity: 0
        activeFocusOnTab: true
        selectByMouse: false
        maximumLength: root.codeLimit
        inputMethodHints: Qt.ImhPreferNumbers | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        Accessible.role: Accessible.EditableText
        Accessible.name: Strings.label.AuthenticationCode
        Accessible.description: root.error
        // The cursor cannot be seen, so typing always goes on at the end.
        onCursorPositionChanged: cursorPosition = length
        onTextEdited: root.textEdited()
        onAccepted: root.accepted()
    }

    ErrorText {
        id: errorLine

        objectName: "error"
        y: cells.height + Theme.space8
        width: parent.width
    }
}
