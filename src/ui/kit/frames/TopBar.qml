import QtQuick
import QtQuick.Layouts
import Kemu.Kit

Item {
    id: root

    property alias title: heading.text
    property alias actions: actionRow.data
    readonly property alias backButton: back

    signal back

    Layout.fillWidth: true
    implicitHeight: Theme.topBarHeight

    IconButton {
        id: back

        objectName: "buttonBack"
        x: Theme.space4
        anchors.verticalCenter: parent.verticalCenter
        text: Strings.label.ui_Back
        iconName: "arrow_back"
        onClicked: root.back()
    }

    FittedText {
        id: heading

        // Equal room on both sides keeps the title in the middle of the screen.
        readonly property real side: Math.max(back.width, actionRow.width) + Theme.space8

        objectName: "txtTitle"
        visible: text !== ""
        x: side
        width: parent.width - 2 * side
        height: Theme.touchTarget
        anchors.verticalCenter: parent.verticalCenter
        size: Theme.sizeTitle
        weight: Font.DemiBold
        Accessible.role: Accessible.Heading
    }

    RowLayout {
        id: actionRow

        anchors.right: parent.right
        anchors.rightMargin: Theme.space4
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0
    }
}
