import QtQuick
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Global

ModalLayout {
    id: root

    required property PanelBugReport panel

    title: Strings.label.BugReport
    actions: [
        SecondaryButton {
            objectName: "cancelButton"
            text: Strings.label.Cancel
            onClicked: root.panel.Close()
        },
        PrimaryButton {
            objectName: "sendButton"
            text: Strings.label.Send
            enabled: root.panel.canSend
            onClicked: root.panel.Send()
        }
    ]

    TextBox {
        objectName: "userMessage"
        placeholderText: Strings.message.ui_BugReportPrompt
        minimumLines: 5
        onTextChanged: root.panel.EditMessage(text)
    }

    CaptionText {
        text: Strings.message.ui_BugReportContents
    }
}
