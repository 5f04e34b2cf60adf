import QtQuick
import QtQuick.Layouts
import Kemu.Kit
import Kemu.Screens.PlayData

// A heading whose tap opens its explanation and closes any other.
GlyphsetToggle {
    id: root

    property alias title: heading.text
    property alias explanation: body.text

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column

        width: root.width
        spacing: 0

        ListRow {
            id: heading

            objectName: "glyphsetToggle"
            horizontalPadding: 0
            chevron: false
            textWeight: Font.DemiBold
            Accessible.description: root.shown ? root.explanation : ""
            onClicked: root.Toggle()

            trailing: Icon {
                name: root.shown ? "expand_less" : "help_outline"
                color: Theme.textSecondary
            }
        }

        CaptionText {
            id: body

            objectName: "explanation"
            Layout.bottomMargin: Theme.space8
            visible: root.shown
        }
    }
}
