import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit

ColumnLayout {
    id: root

    required property PasswordInput input
    property alias label: field.label
    property alias placeholderText: field.placeholderText
    // Adds the link for a forgotten password.
    property bool canForget: false

    signal accepted

    function focusInput() {
        field.forceActiveFocus();
    }

    spacing: 0

    InputFieldWithError {
        id: field

        label: Strings.label.Password
        password: true
        text: root.input.text
        error: root.input.error
        onTextEdited: root.input.Edit(text)
        onEditingFinished: root.input.EndEdit()
        onAccepted: root.accepted()
    }

    LinkButton {
        objectName: "buttonForgotPwd"
        Layout.alignment: Qt.AlignRight
        visible: root.canForget
        // Taking the focus could bring up an error line, which would push the link from under the finger.
        focusPolicy: Qt.TabFocus
        text: Strings.label.ForgotPassword
        onClicked: root.input.ClickForgotPwd()
    }
}
