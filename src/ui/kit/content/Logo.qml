import QtQuick
import QtQuick.Layouts
import Kemu.Kit

// The mark above the app's name.
Column {
    property int size: Theme.avatarSizeLarge

    Layout.alignment: Qt.AlignHCenter
    spacing: Theme.space20

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.size
        height: parent.size
        source: Theme.PictureUrl("logo")
    }

    HeadingText {
        text: Theme.appName
        size: Theme.sizeDisplay
    }
}
