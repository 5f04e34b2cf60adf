import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Onboarding

ScreenLayout {
    id: root

    required property PanelPlayerIconRegistration panel

    title: Strings.label.PlayerRegistration
    onBack: panel.Back()

    FormPage {
        StepHeader {
            step: 3
            text: Strings.label.ui_PlayerIcon
            detail: Strings.message.SetIcon
        }

        PlayerItemInCreatePlayer {
            objectName: "playerIconItemButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.space24
            model: root.panel.playerIconItem
            size: Theme.portraitSize
            showsMask: root.panel.showMask
            onClicked: root.panel.ChooseIcon()
        }

        HeadingText {
            text: root.panel.nickName
            singleLine: true
            horizontalAlignment: Text.AlignHCenter
        }

        actions: PrimaryButton {
            objectName: "buttonNext"
            text: Strings.label.Register
            enabled: root.panel.hasIcon
            onClicked: root.panel.Next()
        }
    }
}
