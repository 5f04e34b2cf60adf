pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Navigation
import Kemu.Screens.Home

// The player switcher.
BottomSheet {
    id: root

    required property PlayerSettingModel model

    spacing: Theme.space16
    onBackdropClicked: model.Hide()

    SwipeDownHandler {
        parent: root
        anchors.fill: parent
        onSwiped: root.model.Hide()
    }

    RowLayout {
        spacing: Theme.space12

        PlayerIcon {
            objectName: "topIcon"
            size: Theme.avatarSizeMedium
            player: root.model.player
        }

        ColumnLayout {
            spacing: Theme.space2

            HeadingText {
                objectName: "topName"
                text: root.model.player.valid ? root.model.player.nickName : Strings.label.AddPlayer
                singleLine: true
            }

            CaptionText {
                visible: text !== ""
                text: root.model.player.kemuId
                singleLine: true
            }
        }

        IconButton {
            objectName: "buttonClose"
            Layout.rightMargin: -Theme.space8
            text: Strings.label.Close
            iconName: "close"
            iconColor: Theme.textSecondary
            onClicked: root.model.Hide()
        }
    }

    RowLayout {
        spacing: Theme.space12

        SecondaryButton {
            objectName: "buttonHome"
            Layout.fillWidth: true
            text: Strings.label.Profile
            compact: true
            onClicked: root.model.ToProfile()
        }

        SecondaryButton {
            objectName: "buttonEdit"
            Layout.fillWidth: true
            text: Strings.label.ProfileEdit
            compact: true
            onClicked: root.model.ToProfileEdit()
        }
    }

    Divider {}

    BoardTabs {
        currentIndex: root.model.tab
        onChosen: index => root.model.SwitchBoardList(index)
    }

    RowLayout {
        spacing: Theme.space4

        Repeater {
            model: root.model.playerSlots

            PlayerSettingEditPlayer {
                required property int index

                objectName: "slot"
                Layout.fillWidth: true
                onClicked: root.model.ChooseSlot(index)
                onAddClicked: root.model.AddPlayer()
            }
        }
    }
}
