import QtQuick
import QtQuick.Layouts
import Kemu.Kit

// A figure over its caption. Stats in one row are equally wide.
Column {
    id: root

    property alias value: figure.text
    property alias label: caption.text
    property alias size: figure.size
    property alias color: figure.color
    property int horizontalAlignment: Text.AlignHCenter

    Layout.fillWidth: true
    Layout.preferredWidth: Theme.rowHeightLarge
    Layout.alignment: Qt.AlignTop

    FigureText {
        id: figure

        width: parent.width
        horizontalAlignment: root.horizontalAlignment
    }

    CaptionText {
        id: caption

        width: parent.width
        horizontalAlignment: root.horizontalAlignment
    }
}
