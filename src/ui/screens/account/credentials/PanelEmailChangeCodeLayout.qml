import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Account

ScreenLayout {
    id: root

    required property PanelEmailChangeCode panel

    title: Strings.label.ChengeEMailTitle
    hasBack: false

    CodeForm {
        panel: root.panel
        explanation: Strings.message.AuthEmail
        autoFocus: true
        onCodeAccepted: root.panel.Change()
    }
}
