pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Community

ScreenLayout {
    id: root

    required property PanelRankingList panel

    title: Strings.label.WeeklyWorldRanking
    onBack: panel.Back()

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.space8

        SegmentedTabs {
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin

            SegmentedTab {
                objectName: "tglThisWeek"
                text: Strings.label.ThisWeek
                checked: root.panel.weekType === 0
                onToggled: root.panel.SelectWeek(0)
            }

            SegmentedTab {
                objectName: "tglLastWeek"
                text: Strings.label.LastWeek
                checked: root.panel.weekType === 1
                onToggled: root.panel.SelectWeek(1)
            }
        }

        ScrollColumn {
            objectName: "scroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            horizontalPadding: 0
            spacing: 0

            Repeater {
                model: root.panel.entries

                ColumnLayout {
                    id: entry

                    required property string groupTitle
                    required property color groupTitleColor
                    required property string label
                    required property int kind
                    required property bool startsGroup

                    Layout.fillWidth: true
                    spacing: 0

                    SectionHeader {
                        objectName: "groupTitle"
                        visible: entry.startsGroup
                        Layout.topMargin: Theme.space8
                        Layout.leftMargin: Theme.margin
                        Layout.rightMargin: Theme.margin
                        text: entry.groupTitle
                        textColor: entry.groupTitleColor
                    }

                    ListRow {
                        objectName: "entry"
                        text: entry.label
                        divider: true
                        onClicked: root.panel.OpenRankingBoard(entry.kind)
                    }
                }
            }
        }
    }
}
