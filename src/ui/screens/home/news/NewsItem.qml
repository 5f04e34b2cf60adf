import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit

// One banner, over the way to its web page if it has one.
Rectangle {
    id: root

    required property string imageAddress
    required property bool hasLink

    signal linkClicked

    Layout.fillWidth: true
    implicitHeight: picture.height + (hasLink ? link.height : 0)
    radius: Theme.radiusCard
    color: Theme.card

    NewsImage {
        id: picture

        objectName: "newsImage"
        width: parent.width
        height: Math.round(width / 2)
        address: root.imageAddress
        // Banners carry their text in the picture, so none of it may be cut off.
        crop: false
        Accessible.name: Strings.label.News
    }

    ListRow {
        id: link

        objectName: "btnGoLink"
        anchors.top: picture.bottom
        width: parent.width
        visible: root.hasLink
        radius: root.radius
        text: Strings.label.ui_ReadMore
        textColor: Theme.link
        chevron: false
        trailing: Icon {
            name: "open_in_new"
            size: Theme.iconSizeSmall
            color: Theme.link
        }
        onClicked: root.linkClicked()
    }
}
