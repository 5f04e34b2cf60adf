import QtQuick
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Onboarding

ScreenLayout {
    id: root

    required property PanelSignIn panel

    hasTopBar: false
    hasBack: false

    FormPage {
        Masthead {
            pageHeight: root.height
        }

        MailAddressField {
            objectName: "inputMailAddress"
            input: root.panel.inputMailAddress
            onAccepted: password.focusInput()
        }

        PasswordField {
            id: password

            objectName: "inputPassword"
            input: root.panel.inputPassword
            canForget: true
            onAccepted: root.panel.SignIn()
        }

        actions: [
            PrimaryButton {
                objectName: "buttonSignIn"
                text: Strings.label.SignIn
                enabled: root.panel.complete
                onClicked: root.panel.SignIn()
            },
            SecondaryButton {
                objectName: "buttonCreateAccount"
                text: Strings.label.CreatAccount
                onClicked: root.panel.CreateAccount()
            }
        ]
    }
}
