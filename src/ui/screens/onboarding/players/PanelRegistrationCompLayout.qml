import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Onboarding

ScreenLayout {
    id: root

    required property PanelRegistrationComp panel

    hasBack: false

    FormPage {
        fillHeight: true

        Item {
            Layout.fillHeight: true
        }

        PlayerPortrait {
            player: root.panel.player
        }

        TitleText {
            Layout.topMargin: Theme.space12
            text: Strings.message.RegistrationCompleted
            horizontalAlignment: Text.AlignHCenter
        }

        Item {
            Layout.fillHeight: true
        }

        actions: PrimaryButton {
            objectName: "buttonNext"
            text: Strings.label.ui_GetStarted
            onClicked: root.panel.Next()
        }
    }
}
