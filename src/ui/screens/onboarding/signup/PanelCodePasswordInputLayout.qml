import QtQuick
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Onboarding

ScreenLayout {
    required property PanelCodePasswordInput panel

    title: Strings.label.AuthenticationCode
    hasBack: false

    EmptyState {
        anchors.fill: parent
        iconName: "mail_outline"
        text: Strings.message.AuthEmail
        detail: Strings.message.AllowEmail
    }
}
