import QtQuick
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Onboarding

ScreenLayout {
    id: root

    required property PanelSignUp panel

    title: Strings.label.SignUp
    onBack: panel.Back()

    FormPage {
        StepHeader {
            step: 2
            text: Strings.label.TitleCreatAccount
            detail: Strings.message.SignUpExplanation
        }

        MailAddressField {
            objectName: "mailAddressInput"
            input: root.panel.inputMailAddress
            onAccepted: password.focusInput()
        }

        PasswordField {
            id: password

            objectName: "passwordInput"
            input: root.panel.inputPassword
            placeholderText: Strings.message.PwdCondition
            onAccepted: root.panel.SignUp()
        }

        actions: PrimaryButton {
            objectName: "buttonSignUp"
            text: Strings.label.CreatAccount
            enabled: root.panel.complete
            onClicked: root.panel.SignUp()
        }
    }
}
