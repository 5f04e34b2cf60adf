import QtQuick
import QtQuick.Layouts
import Kemu.Kit

TapArea {
    id: root

    property string iconName
    property color iconColor: Theme.textPrimary

    // Tiles of one row are equally wide, whatever their labels.
    Layout.fillWidth: true
    implicitWidth: Theme.tileSize
    implicitHeight: Theme.tileSize
    padding: Theme.space8
    color: Theme.card
    radius: Theme.radiusCard

    contentItem: Item {
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.verticalCenter
            name: root.iconName
            size: Theme.iconSizeLarge
            color: root.enabled ? root.iconColor : Theme.textDisabled
        }

        FittedText {
            anchors.top: parent.verticalCenter
            width: parent.width
            height: Theme.space48
            text: root.text
            size: Theme.sizeCaption
            color: root.enabled ? Theme.textSecondary : Theme.textDisabled
            Accessible.ignored: true
        }
    }
}
