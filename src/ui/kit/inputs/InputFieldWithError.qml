import QtQuick
import QtQuick.Layouts
import Kemu.Kit

// A labelled input. The error line shows while `error` is not empty.
FocusScope {
    id: root

    property alias label: caption.text
    property alias text: field.text
    property alias placeholderText: field.placeholderText
    property alias error: errorLine.text
    property alias maximumLength: field.maximumLength
    property int inputMethodHints: Qt.ImhNone
    // Masks the text and adds the eye that reveals it.
    property bool password: false
    readonly property alias baseInput: field

    signal textEdited
    signal editingFinished
    signal accepted

    Layout.fillWidth: true
    implicitWidth: field.implicitWidth
    implicitHeight: column.implicitHeight
    // A revealed password must not be there to read when the screen is next shown.
    onVisibleChanged: eye.checked = false

    Column {
        id: column

        width: parent.width
        spacing: Theme.space8

        CaptionText {
            id: caption

            width: parent.width
            visible: text !== ""
            Accessible.ignored: true
        }

        LineInput {
            id: field

            readonly property int secretHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase

            width: parent.width
            focus: true
            rightPadding: root.password ? eye.width + Theme.space8 : Theme.space16
            invalid: root.error !== ""
            echoMode: root.password && !eye.checked ? TextInput.Password : TextInput.Normal
            inputMethodHints: root.inputMethodHints | (root.password ? secretHints : Qt.ImhNone)
            Accessible.name: root.label !== "" ? root.label : placeholderText
            Accessible.description: root.error
            onTextEdited: root.textEdited()
            onEditingFinished: root.editingFinished()
            onAccepted: root.accepted()

            IconButton {
                id: eye

                objectName: "tglEye"
                anchors.right: parent.right
                anchors.rightMargin: Theme.space4
                anchors.verticalCenter: parent.verticalCenter
                visible: root.password
                checkable: true
                focusPolicy: Qt.TabFocus
                text: Strings.label.ui_ShowPassword
                iconName: checked ? "visibility_off" : "visibility"
                iconColor: Theme.textSecondary
            }
        }

        ErrorText {
            id: errorLine

            objectName: "error"
            width: parent.width
        }
    }
}
