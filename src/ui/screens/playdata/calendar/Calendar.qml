import QtQuick
import QtQuick.Layouts
import Kemu.Kit
import Kemu.Navigation
import Kemu.Screens.PlayData

// A month of the calendar list: its title, a week of day names and six weeks of days, the last of which
// shows only when the month reaches into it.
Item {
    id: root

    required property int index
    required property string title
    required property int itemHeight
    required property int weekCount
    // How the month's query went: a month that loads or whose query failed dims its days under a spinner or a
    // notice.
    required property int load
    readonly property bool failed: load === LoadState.Failed
    readonly property bool loading: load === LoadState.Loading
    required property var days
    required property CalendarScrollerController controller
    // Where a tapped day's position is given.
    required property Item reference

    width: ListView.view.width
    height: itemHeight

    // A cell in the list's pool of cells to reuse is hidden from view but not from its animations, and hears
    // nothing of its month: it must not keep a spinner turning.
    property bool pooled: false

    Component.onCompleted: root.controller.GetCellView(root.index)
    ListView.onPooled: root.pooled = true
    ListView.onReused: {
        root.pooled = false;
        root.controller.GetCellView(root.index);
    }

    Connections {
        function onFailedMonthsAskedAgain() {
            if (root.failed && !root.pooled)
                root.controller.GetCellView(root.index);
        }

        target: root.controller
    }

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

            MonthGrid {
                id: grid

                objectName: "monthGrid"
                anchors.fill: parent
                // Dimmed, and still readable: the days keep 4.5:1 against the page at half their strength.
                opacity: root.failed || root.loading ? 0.5 : 1
                days: root.days
                weeks: root.weekCount > 5 ? 6 : 5
                font: Theme.typeface.Font(Theme.sizeCaption, Font.Normal)
                smallFont: Theme.typeface.Font(Theme.sizeSmall, Font.DemiBold)
                textColor: Theme.textPrimary
                todayColor: Theme.action
                crossColor: Theme.textSecondary
                Accessible.role: Accessible.Table
                Accessible.name: root.title

                MouseArea {
                    anchors.fill: parent
                    enabled: !root.failed && !root.loading
                    onClicked: mouse => {
                        const cell = grid.CellAt(Qt.point(mouse.x, mouse.y));
                        if (cell >= 0 && root.days[cell].day > 0)
                            root.controller.ClickDay(root.index, cell, grid.mapToItem(root.reference, grid.CellTop(cell)));
                    }
                }
            }

            // Made only while the month's query is under way.
            Loader {
                anchors.centerIn: parent
                active: root.loading && !root.pooled

                sourceComponent: Rectangle {
                    objectName: "monthLoading"
                    implicitWidth: loadingRow.implicitWidth + 2 * Theme.space16
                    implicitHeight: loadingRow.implicitHeight + 2 * Theme.space12
                    radius: Theme.radiusCard
                    color: Theme.modal

                    RowLayout {
                        id: loadingRow

                        anchors.centerIn: parent
                        spacing: Theme.space8

                        LoadingSpinner {
                            size: Theme.iconSizeLarge
                        }

                        CaptionText {
                            Layout.fillWidth: false
                            singleLine: true
                            text: Strings.label.ui_Loading
                        }
                    }
                }
            }

            // Made only for a month that failed, which is rare.
            Loader {
                anchors.centerIn: parent
                width: parent.width
                active: root.failed

                sourceComponent: Rectangle {
                    objectName: "monthNotLoaded"
                    width: parent.width
                    implicitHeight: notice.implicitHeight + 2 * Theme.space12
                    radius: Theme.radiusCard
                    color: Theme.modal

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
}
