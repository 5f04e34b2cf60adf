pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Navigation
import Kemu.Screens.Community

ScreenLayout {
    id: root

    required property PanelRankingBoard panel

    title: panel.subTitle
    closes: true
    onBack: panel.Back()

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.space8

        CaptionText {
            objectName: "txtGroupTitle"
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            text: root.panel.titleText
            color: root.panel.titleColor
            weight: Font.DemiBold
        }

        RowLayout {
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            spacing: Theme.space8

            CountrySelectButton {
                objectName: "countrySelectButton"
                Layout.preferredWidth: 1
                model: root.panel.countryButton
            }

            FilterButton {
                objectName: "boardSelectButton"
                Layout.preferredWidth: 1
                visible: root.panel.hasBoardFilter
                text: root.panel.boardLabel
                onClicked: root.panel.OpenBoardSelect()
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollColumn {
                id: list

                objectName: "scroller"
                anchors.fill: parent
                horizontalPadding: 0
                spacing: 0
                opacity: root.panel.busy ? Theme.pressedOpacity : 1
                onContentYChanged: if (dragging && contentY < -root.panel.pullingDistance) {
                    root.panel.PullReload();
                }

                Repeater {
                    model: root.panel.rows

                    RankingListItem {
                        objectName: "row"
                        onClicked: root.panel.OpenPlayer(player, tappable)
                    }
                }

                LoadStateView {
                    load: root.panel.load
                    emptyIcon: "emoji_events"
                    emptyText: Strings.label.ui_NoOneRankedYet
                    onRetry: root.panel.PullReload()
                }

                PageBar {
                    objectName: "pageBar"
                    visible: root.panel.load.state === LoadState.Ready
                    opacity: root.panel.busy ? Theme.pressedOpacity : 1
                    numbers: [1, 2, 3, 4]
                    marked: root.panel.pageId
                    total: root.panel.maxPageNum
                    onPageClicked: page => root.panel.ClickPage(page)
                }
            }
        }

        Divider {
            Layout.fillWidth: true
        }

        Repeater {
            model: root.panel.ownRow

            RankingListItem {
                objectName: "ownRow"
                Layout.bottomMargin: Theme.space8
                onClicked: root.panel.OpenPlayer(player, tappable)
            }
        }
    }

    Connections {
        function onPageIdChanged() {
            list.scrollToTop();
        }

        target: root.panel
    }
}
