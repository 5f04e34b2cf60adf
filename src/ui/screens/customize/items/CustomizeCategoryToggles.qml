pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kemu.Kit
import Kemu.Screens.Customize

// The tabs of a category's slots, in one row that scrolls sideways when it is too wide.
Flickable {
    id: root

    required property CustomizeItemCategoryToggleGroup group

    implicitHeight: row.implicitHeight
    contentWidth: row.implicitWidth
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    RowLayout {
        id: row

        spacing: Theme.space8

        Repeater {
            model: root.group.toggles

            TapArea {
                id: toggle

                required property int index
                required property string label
                required property var thumbnail
                required property bool hasThumbnail
                required property bool isOn

                objectName: "toggle"
                checkable: false
                checked: isOn
                padding: Theme.space4
                color: isOn ? Theme.action : Theme.card
                radius: Theme.radiusButton
                text: label
                onClicked: root.group.Select(index)

                contentItem: ColumnLayout {
                    spacing: Theme.space4

                    CustomizeThumbnail {
                        Layout.preferredWidth: Theme.avatarSize
                        Layout.preferredHeight: Theme.avatarSize
                        Layout.alignment: Qt.AlignHCenter
                        visible: root.group.hasThumbnails
                        image: toggle.thumbnail
                        hasImage: toggle.hasThumbnail
                    }

                    CaptionText {
                        Layout.minimumWidth: Theme.avatarSize
                        Layout.leftMargin: Theme.space8
                        Layout.rightMargin: Theme.space8
                        horizontalAlignment: Text.AlignHCenter
                        text: toggle.label
                        weight: Font.DemiBold
                        color: toggle.isOn ? Theme.textOnAction : Theme.textSecondary
                        singleLine: true
                    }
                }
            }
        }
    }
}
