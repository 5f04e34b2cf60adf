import QtQuick
import QtQuick.Layouts
import Kemu.Kit

// Stands in place of a list without rows. Children go below the texts. Its icon keeps to one line of the area,
// its circle resting on the middle, whatever goes below it, so that the notices and the spinner that one area
// shows in turn stand in one place; it moves up only where the area is too short for what goes below.
Item {
    id: root

    default property alias content: column.data
    property alias iconName: glyph.name
    property alias text: heading.text
    property alias detail: caption.text
    readonly property real iconCentre: Math.max(Theme.space24 + emblem.height / 2,
                                                Math.min(height / 2 - emblem.height / 2,
                                                         height - Theme.space24 - column.implicitHeight + emblem.height / 2))

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * Theme.space24

    ColumnLayout {
        id: column

        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round(root.iconCentre - emblem.height / 2)
        width: parent.width - 2 * Theme.space32
        spacing: Theme.space8

        Rectangle {
            id: emblem

            objectName: "noticeIcon"
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: Theme.space8
            implicitWidth: Theme.rowHeightLarge
            implicitHeight: Theme.rowHeightLarge
            radius: height / 2
            color: Theme.fillDisabled

            Icon {
                id: glyph

                anchors.centerIn: parent
                name: "inbox"
                size: Theme.iconSizeLarge
                color: Theme.textSecondary
            }
        }

        BodyText {
            id: heading

            visible: text !== ""
            weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
        }

        CaptionText {
            id: caption

            visible: text !== ""
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
