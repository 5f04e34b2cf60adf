import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Home

// The side menu, on the left edge of a darkened screen.
Item {
    id: root

    required property SlideMenuModel model
    required property playerValue player
    // How far the menu has come in, from 0 to 1.
    required property real reveal

    Backdrop {
        opacity: root.reveal
    }

    TapArea {
        objectName: "buttonCloseRight"
        anchors.fill: parent
        anchors.leftMargin: drawer.x + drawer.width
        text: Strings.label.Close
        background: null
        focusPolicy: Qt.NoFocus
        onClicked: root.model.Hide()
    }

    Rectangle {
        id: drawer

        x: width * (root.reveal - 1)
        width: parent.width - Theme.ringSize
        height: parent.height
        color: Theme.card
        Accessible.role: Accessible.Dialog
        Accessible.name: Strings.label.ui_Menu

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            TopBar {
                backButton.objectName: "buttonClose"
                backButton.iconName: "close"
                backButton.text: Strings.label.Close
                onBack: root.model.Hide()
            }

            PlayerIcon {
                objectName: "currentPlayerIcon"
                Layout.leftMargin: Theme.margin
                Layout.topMargin: Theme.space8
                size: Theme.avatarSizeMedium
                player: root.player
            }

            HeadingText {
                objectName: "currentPlayerName"
                leftPadding: Theme.margin
                rightPadding: Theme.margin
                topPadding: Theme.space12
                text: root.player.nickName
                singleLine: true
            }

            CaptionText {
                leftPadding: Theme.margin
                rightPadding: Theme.margin
                topPadding: Theme.space2
                text: root.player.kemuId
                singleLine: true
            }

            Divider {
                Layout.topMargin: Theme.space20
                Layout.bottomMargin: Theme.space8
            }

            ListRow {
                objectName: "buttonEditPlayer"
                text: Strings.label.PlayerEdit
                iconName: "edit"
                onClicked: root.model.ToEditPlayer()
            }

            ListRow {
                objectName: "buttonAccount"
                text: Strings.label.Account
                iconName: "account_circle"
                onClicked: root.model.ToAccount()
            }

            ListRow {
                objectName: "buttonBlockList"
                text: Strings.label.BlockList
                iconName: "block"
                onClicked: root.model.ToBlockList()
            }

            ListRow {
                objectName: "buttonSetting"
                text: Strings.label.Setting
                iconName: "settings"
                onClicked: root.model.ToSetting()
            }

            ListRow {
                objectName: "buttonHelp"
                text: Strings.label.Help
                iconName: "help"
                onClicked: root.model.ToHelp()
            }

            CaptionText {
                objectName: "version"
                Layout.fillHeight: true
                padding: Theme.margin
                text: `${Strings.label.ui_Version} ${root.model.version}`
                verticalAlignment: Text.AlignBottom
            }
        }
    }
}
