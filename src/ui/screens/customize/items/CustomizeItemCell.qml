import QtQuick
import QtQuick.Layouts
import Kemu.Kit
import Kemu.Screens.Customize

// An owned item: a tap previews it, the button makes it the one in use. The own background picks a photo
// until it has one, and cannot be set before.
ColumnLayout {
    id: root

    required property CustomizeItem cell
    readonly property UploadableCutomizeItem upload: cell as UploadableCutomizeItem
    readonly property bool empty: upload !== null && !upload.chosen

    spacing: Theme.space4

    Binding {
        root.cell.frame: Qt.size(face.width, face.height)
    }

    CustomizeCellFace {
        id: face

        image: root.cell.thumbnail
        hasImage: root.cell.hasThumbnail
        showsPlaceholder: !root.empty
        focusedShown: root.cell.focusedShown
        borderShown: root.cell.borderShown
        markShown: root.cell.selectedShown
        onClicked: root.empty ? root.upload.SelectImage() : root.cell.Tap()

        // The empty face picks a photo inside the square, so that the cell is as tall as the others.
        TapArea {
            objectName: "buttonSelectImage"
            anchors.fill: parent
            visible: root.empty
            padding: Theme.space4
            radius: Theme.radiusSmall
            text: Strings.label.SelectImage
            onClicked: root.upload.SelectImage()

            contentItem: Item {
                Column {
                    anchors.centerIn: parent
                    width: parent.width
                    spacing: Theme.space4

                    Icon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: "add_photo_alternate"
                        size: Theme.iconSizeLarge
                        color: Theme.textSecondary
                    }

                    CaptionText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: Strings.label.SelectImage
                        Accessible.ignored: true
                    }
                }
            }
        }

        IconButton {
            objectName: "buttonChangeImage"
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            visible: root.upload !== null && root.upload.changeButtonShown
            color: Theme.scrim
            iconName: "photo_library"
            text: Strings.label.SelectImage
            onClicked: root.upload.SelectImage()
        }
    }

    // Without a photo there is nothing to set yet.
    SecondaryButton {
        objectName: "buttonSet"
        Layout.fillWidth: true
        compact: true
        horizontalPadding: Theme.space4
        enabled: !root.empty && root.cell.canSet && !root.cell.selectedShown
        text: Strings.label.SET
        onClicked: root.cell.Set()
    }
}
