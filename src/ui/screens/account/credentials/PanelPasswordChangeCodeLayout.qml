import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Account

ScreenLayout {
    id: root

    required property PanelPasswordChangeCode panel

    title: Strings.label.ChangePwd
    hasBack: false

    CodeForm {
        panel: root.panel
        explanation: Strings.message.AuthandPwd
        canChange: root.panel.inputPassword.valid
        onCodeAccepted: password.focusInput()

        fields: PasswordField {
            id: password

            objectName: "inputPassword"
            input: root.panel.inputPassword
            label: Strings.message.NewPassword
            placeholderText: Strings.message.PwdCondition
            onAccepted: root.panel.Change()
        }
    }
}
