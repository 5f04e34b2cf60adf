import QtQuick
import Kemu.Components
import Kemu.Kit
import Kemu.Navigation
import Kemu.Screens.Account

ScreenLayout {
    id: root

    required property PanelEditPlayerModal panel

    title: Strings.label.PlayerEdit
    closes: true
    onBack: panel.Back()

    SlideUpAnimation {
        name: "SlideUpEditPlayer"
    }

    FormPage {
        PlayerEditForm {
            model: root.panel.playerItem
            showsMask: root.panel.showsIconMask
            onFlagClicked: root.panel.SelectFlag()
        }

        actions: PrimaryButton {
            objectName: "buttonEndEdit"
            text: Strings.label.Save
            onClicked: root.panel.Save()
        }
    }
}
