import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Onboarding

ScreenLayout {
    id: root

    required property PanelCodeInput panel

    title: Strings.label.SignUp
    hasBack: false

    FormPage {
        StepHeader {
            step: 3
            text: Strings.label.CodeInput
            detail: Strings.message.AuthEmail

            BodyText {
                objectName: "address"
                width: parent.width
                text: root.panel.address
                weight: Font.DemiBold
                singleLine: true
            }
        }

        AuthenticationCodeInput {
            objectName: "authenticationCodeInput"
            text: root.panel.code
            autoFocus: true
            onTextEdited: root.panel.EditCode(text)
            onAccepted: root.panel.Next()
        }

        ColumnLayout {
            spacing: 0

            CaptionText {
                text: Strings.message.AllowEmail
            }

            LinkButton {
                objectName: "buttonSendAgain"
                text: Strings.label.ResendMail
                onClicked: root.panel.SendAgain()
            }
        }

        actions: PrimaryButton {
            objectName: "buttonNext"
            text: Strings.label.Next
            onClicked: root.panel.Next()
        }
    }
}
