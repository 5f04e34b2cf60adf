import QtQuick
import QtQuick.Layouts
import Kemu.Kit
import Kemu.Screens.Customize

// The coin balance, for a top bar's `actions`; it opens the coin shop. It needs nothing of its screen.
TapArea {
    id: root

    objectName: "kemuCoinButton"
    text: Strings.label.MyCoin
    leftPadding: Theme.space8
    rightPadding: leftPadding + rightInset
    // Ends on the side margin, which a top bar leaves to its actions.
    rightInset: Theme.space12
    topInset: Theme.space4
    bottomInset: Theme.space4
    color: Theme.fill
    radius: height / 2
    Accessible.description: model.kemuCoinText
    onClicked: model.OpenShop()
    onVisibleChanged: {
        if (visible) {
            model.Activate();
        }
    }
    Component.onCompleted: model.Activate()

    contentItem: RowLayout {
        spacing: Theme.space4

        Picture {
            implicitWidth: Theme.iconSizeSmall
            implicitHeight: Theme.iconSizeSmall
            source: Theme.PictureUrl("coin")
        }

        BodyText {
            objectName: "kemuCoinText"
            text: model.kemuCoinText
            weight: Font.DemiBold
            singleLine: true
            Accessible.ignored: true
        }

        Icon {
            name: "add"
            size: Theme.iconSizeSmall
            color: Theme.textSecondary
        }
    }

    KemuCoinButtonModel {
        id: model
    }
}
