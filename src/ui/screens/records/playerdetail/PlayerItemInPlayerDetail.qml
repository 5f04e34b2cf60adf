import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Records

// The head of a profile: icon, name, flag, public id and the follow heart.
RowLayout {
    id: root

    required property PlayerItemInPlayerDetailModel model
    // False on one's own profile.
    property bool showsHeart: true

    spacing: Theme.space12

    PlayerIcon {
        objectName: "playerIcon"
        size: Theme.avatarSizeMedium
        player: root.model.player
    }

    ColumnLayout {
        spacing: Theme.space4

        TitleText {
            objectName: "txtName"
            text: root.model.player.nickName
            singleLine: true
        }

        RowLayout {
            spacing: Theme.space8

            CountryFlag {
                objectName: "countryFlag"
                visible: root.model.player.valid
                size: Theme.sizeBody
                country: root.model.player.country
            }

            CaptionText {
                objectName: "txtKemuId"
                text: root.model.player.kemuId
                singleLine: true
            }
        }
    }

    HeartIconButton {
        objectName: "heartIconButton"
        visible: root.showsHeart
        model: root.model.heart
    }
}
