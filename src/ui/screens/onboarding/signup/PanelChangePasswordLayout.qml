import QtQuick
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Onboarding

ScreenLayout {
    required property PanelChangePassword panel

    title: Strings.label.ChangePwd
    onBack: panel.Back()

    EmptyState {
        anchors.fill: parent
        iconName: "lock_outline"
        text: Strings.message.ChangePassInputTitle
        detail: Strings.message.PwdCondition
    }
}
