pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kemu.Kit

// A card of named figures. A figure with a help shows its help mark, whose tap raises `helpClicked` with the
// mark's middle in the space of `helpSpace`.
Card {
    id: root

    required property var model
    required property Item helpSpace
    property string title
    property string rowName: "figure"
    property alias header: headerSlot.data
    // Whether any figure has a help, whose mark then takes a column of its own.
    property bool hasHelp: false

    signal helpClicked(int help, point at)

    spacing: 0

    TitleText {
        Layout.bottomMargin: Theme.space8
        text: root.title
        visible: text !== ""
    }

    ColumnLayout {
        id: headerSlot

        Layout.fillWidth: true
        Layout.bottomMargin: Theme.space8
        visible: children.length > 0
    }

    Repeater {
        model: root.model

        RowLayout {
            id: row

            required property string name
            required property string figure
            required property int help

            objectName: root.rowName
            Layout.fillWidth: true
            Layout.minimumHeight: Theme.touchTarget
            spacing: Theme.space8

            BodyText {
                Layout.fillWidth: true
                text: row.name
            }

            BodyText {
                objectName: "value"
                weight: Font.DemiBold
                text: row.figure
                Layout.fillWidth: false
            }

            IconButton {
                objectName: "help"
                iconName: "help_outline"
                text: row.name
                // Rows without a help keep the place of its mark, so that the figures line up.
                visible: root.hasHelp
                opacity: row.help >= 0 ? 1 : 0
                enabled: row.help >= 0
                onClicked: root.helpClicked(row.help, mapToItem(root.helpSpace, width / 2, 0))
            }
        }
    }
}
