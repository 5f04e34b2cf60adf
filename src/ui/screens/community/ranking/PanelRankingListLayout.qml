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
            spacing: Theme.space12

            Repeater {
                model: root.panel.groups

                ColumnLayout {
                    id: group

                    required property string title
                    required property color titleColor
                    required property var entries

                    Layout.fillWidth: true
                    spacing: Theme.space8

                    SectionHeader {
                        objectName: "groupTitle"
                        text: group.title
                        textColor: group.titleColor
                    }

                    RowGroup {
                        Repeater {
                            model: group.entries

                            ListRow {
                                required property int index
                                required property rankingEntry modelData

                                objectName: "entry"
                                text: modelData.label
                                divider: index < group.entries.length - 1
                                onClicked: root.panel.OpenRankingBoard(modelData.kind)
                            }
                        }
                    }
                }
            }
        }
    }
}
