pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kemu.Kit
import Kemu.Screens.PlayData

// A month of the calendar list: its title, a week of day names and six weeks of days, the last of which
// shows only when the month reaches into it.
Item {
    id: root

    required property int index
    required property string title
    required property int itemHeight
    required property int weekCount
    required property bool loaded
    required property bool failed
    required property var days
    required property CalendarScrollerController controller
    // Where a tapped day's position is given.
    required property Item reference

    width: ListView.view.width
    height: itemHeight

    Component.onCompleted: root.controller.GetCellView(root.index)
    ListView.onReused: root.controller.GetCellView(root.index)

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        anchors.bottomMargin: Theme.space8
        spacing: Theme.space4

        TitleText {
            objectName: "txtMonth"
            Layout.topMargin: Theme.space12
            text: root.title
        }

        RowLayout {
            spacing: 0

            Repeater {
                model: root.controller.weekDays

                CaptionText {
                    required property string modelData

                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    horizontalAlignment: Text.AlignHCenter
                    size: Theme.sizeSmall
                    singleLine: true
                    text: modelData
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Grid {
                id: grid

                readonly property int shownWeeks: root.weekCount > 5 ? 6 : 5

                anchors.fill: parent
                columns: 7
                opacity: root.failed ? 0.4 : 1

                Repeater {
                    model: root.days

                    DayItem {
                        required property int index
                        required property var modelData

                        objectName: "dayItem"
                        width: grid.width / 7
                        height: grid.height / grid.shownWeeks
                        visible: index < grid.shownWeeks * 7
                        day: modelData
                        onClicked: root.controller.ClickDay(root.index, index, mapToItem(root.reference, width / 2, 0))
                    }
                }
            }

            Rectangle {
                objectName: "monthNotLoaded"
                anchors.centerIn: parent
                width: parent.width
                height: notice.implicitHeight + 2 * Theme.space12
                radius: Theme.radiusCard
                color: Theme.modal
                visible: root.failed

                CaptionText {
                    id: notice

                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.space16
                    horizontalAlignment: Text.AlignHCenter
                    text: Strings.message.ui_MonthNotLoaded
                }
            }
        }
    }
}
