pragma ComponentBehavior: Bound

import QtQuick
import Kemu.Components
import Kemu.Kit

// Countries, languages or ranks to choose one from.
RecyclingList {
    id: root

    required property SelectableItemScrollControllerBase controller

    model: controller.rows

    delegate: TapArea {
        id: row

        required property int index
        required property string label
        required property countryValue country
        required property bool isSelected

        objectName: "row"
        width: root.width
        height: Theme.rowHeight
        leftPadding: country.valid ? flag.x + flag.width + Theme.space16 : Theme.margin
        rightPadding: mark.visible ? Theme.margin + mark.width + Theme.space12 : Theme.margin
        radius: 0
        text: label
        // Bound, as a chip's: a tap only reports `clicked`. A screen reader hears the button's own state.
        checked: isSelected
        checkable: false
        Accessible.role: root.controller.marksSelection ? Accessible.RadioButton : Accessible.Button
        Accessible.checked: checked
        // Qt makes a button checkable as soon as it is checked.
        onCheckableChanged: checkable = false
        onClicked: root.controller.Select(index)

        contentItem: BodyText {
            objectName: "txtName"
            text: row.label
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }

        CountryFlag {
            id: flag

            objectName: "imgFlag"
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            visible: row.country.valid
            country: row.country
            Accessible.ignored: true
        }

        // As a radio row marks its choice.
        Icon {
            id: mark

            objectName: "selectionMark"
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            visible: root.controller.marksSelection
            name: row.isSelected ? "radio_button_checked" : "radio_button_unchecked"
            color: row.isSelected ? Theme.action : Theme.textSecondary
        }

        Divider {
            anchors.bottom: parent.bottom
            x: row.leftPadding
            width: row.width - x
        }
    }
}
