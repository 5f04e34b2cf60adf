import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Account

ScreenLayout {
    id: root

    required property Panel_EditPlayer panel

    title: Strings.label.PlayerSetting
    onBack: panel.Back()

    FormPage {
        PlayerPortrait {
            objectName: "playerItem"
            Layout.topMargin: Theme.space48
            visible: !root.panel.isInEditMode
            player: root.panel.player
        }

        PlayerEditForm {
            objectName: "editInputArea"
            visible: root.panel.isInEditMode
            model: root.panel.playerItem
            showsMask: false
            onFlagClicked: root.panel.SelectFlag()
        }

        actions: [
            PrimaryButton {
                objectName: "buttonStartEdit"
                visible: !root.panel.isInEditMode
                text: Strings.label.PlayerEdit
                onClicked: root.panel.ToEditModal()
            },
            SecondaryButton {
                objectName: "buttonSwitchPlayer"
                visible: !root.panel.isInEditMode
                text: Strings.label.SwitchPlayer
                onClicked: root.panel.ToSwitchPlayer()
            },
            PrimaryButton {
                objectName: "buttonEndEdit"
                visible: root.panel.isInEditMode
                text: Strings.label.OK
                onClicked: root.panel.EndEdit()
            }
        ]
    }
}
