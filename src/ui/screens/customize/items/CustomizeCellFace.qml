import QtQuick
import QtQuick.Layouts
import Kemu.Kit
import Kemu.Screens.Customize

// The square of a customize cell: the thumbnail, the marks of the item looked at and the corner mark. A tap
// previews the item; a cell adds its own overlays as children.
Item {
    id: root

    property var image
    property bool hasImage: false
    property bool showsPlaceholder: true
    property bool focusedShown: false
    property bool borderShown: false
    property bool markShown: false
    property string borderName: "border"
    property string markName: "selected"

    signal clicked

    Layout.fillWidth: true
    Layout.preferredHeight: width
    implicitWidth: Theme.touchTarget
    implicitHeight: width

    // Beneath the pictures, which let taps through.
    TapArea {
        objectName: "cell"
        anchors.fill: parent
        padding: 0
        radius: Theme.radiusSmall
        text: Strings.label.ui_Preview
        onClicked: root.clicked()
    }

    CustomizeThumbnail {
        anchors.fill: parent
        image: root.image
        hasImage: root.hasImage
        showsPlaceholder: root.showsPlaceholder
    }

    Rectangle {
        objectName: "focused"
        anchors.fill: parent
        visible: root.focusedShown
        radius: Theme.radiusSmall
        color: Theme.scrim
        opacity: 0.3
    }

    Rectangle {
        objectName: root.borderName
        anchors.fill: parent
        visible: root.borderShown
        radius: Theme.radiusSmall
        color: "transparent"
        border.color: Theme.link
        border.width: Theme.focusWidth
    }

    Rectangle {
        objectName: root.markName
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Theme.space4
        width: Theme.iconSize
        height: width
        radius: width / 2
        visible: root.markShown
        color: Theme.action

        Icon {
            anchors.centerIn: parent
            name: "check"
            size: Theme.iconSizeSmall
            color: Theme.textOnAction
        }
    }
}
