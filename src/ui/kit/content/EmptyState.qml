import QtQuick
import QtQuick.Layouts
import Kemu.Kit

// Stands in the middle of its area in place of a list without rows. Children go below the texts.
Item {
    default property alias content: column.data
    property alias iconName: glyph.name
    property alias text: heading.text
    property alias detail: caption.text

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * Theme.space24

    ColumnLayout {
        id: column

        anchors.centerIn: parent
        width: parent.width - 2 * Theme.space32
        spacing: Theme.space8

        Rectangle {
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
