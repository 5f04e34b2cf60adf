import QtQuick
import QtQuick.Layouts
import Kemu.Kit
import Kemu.Screens.Account

// The form of a `CodePanel`. Further `fields` go beneath the code.
FormPage {
    id: root

    required property CodePanel panel
    property alias explanation: introduction.text
    property alias autoFocus: code.autoFocus
    property alias canChange: change.enabled
    property alias fields: inputs.data

    signal codeAccepted

    Introduction {
        id: introduction

        iconName: "mail_outline"
    }

    AddressCard {
        label: Strings.label.ui_CodeSentTo
        address: root.panel.address
    }

    ColumnLayout {
        id: inputs

        spacing: Theme.space8

        CaptionText {
            text: Strings.label.AuthenticationCode
        }

        AuthenticationCodeInput {
            id: code

            objectName: "authenticationCodeInput"
            text: root.panel.code
            onTextEdited: root.panel.EditCode(text)
            onAccepted: root.codeAccepted()
        }

        LinkButton {
            objectName: "buttonResend"
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: -Theme.space8
            Layout.bottomMargin: -Theme.space8
            text: Strings.label.ResendMail
            onClicked: root.panel.Resend()
        }
    }

    actions: PrimaryButton {
        id: change

        objectName: "buttonChange"
        text: Strings.label.Change
        onClicked: root.panel.Change()
    }
}
