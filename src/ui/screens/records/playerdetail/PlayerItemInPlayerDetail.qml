import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Records

// The head of a profile: icon, name, flag, public id and the follow heart. The heart keeps to the name's line,
// so that the id beneath has the width of both: a name and an id are read whole here, and a long one shrinks
// rather than loses its end.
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
        Layout.fillWidth: true
        spacing: Theme.space4

        RowLayout {
            spacing: Theme.space8

            TitleText {
                objectName: "txtName"
                text: root.model.player.nickName
                singleLine: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.sizeFittedMinimum
            }

            HeartIconButton {
                objectName: "heartIconButton"
                visible: root.showsHeart
                model: root.model.heart
            }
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
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.sizeFittedMinimum
            }
        }
    }
}
