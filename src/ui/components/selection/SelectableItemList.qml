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

        objectName: "row"
        width: root.width
        height: Theme.rowHeight
        leftPadding: country.valid ? flag.x + flag.width + Theme.space16 : Theme.margin
        rightPadding: Theme.margin
        radius: 0
        text: label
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

        Divider {
            anchors.bottom: parent.bottom
            x: row.leftPadding
            width: row.width - x
        }
    }
}
