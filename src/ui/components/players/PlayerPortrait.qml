import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit

// A player in large: the icon above flag, nick name and public id.
ColumnLayout {
    id: root

    property playerValue player

    spacing: Theme.space4

    PlayerIcon {
        objectName: "playerIcon"
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: Theme.space16
        player: root.player
        size: Theme.portraitSize
    }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        spacing: Theme.space8

        CountryFlag {
            objectName: "flag"
            visible: country.valid
            country: root.player.country
            size: Theme.iconSizeSmall
        }

        HeadingText {
            objectName: "txtName"
            Layout.fillWidth: false
            Layout.maximumWidth: root.width - Theme.space48
            text: root.player.nickName
            singleLine: true
        }
    }

    BodyText {
        text: root.player.kemuId
        color: Theme.textSecondary
        singleLine: true
        horizontalAlignment: Text.AlignHCenter
    }
}
