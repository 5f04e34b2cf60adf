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

        PagedListView {
            id: list

            objectName: "scroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            opacity: root.panel.busy ? Theme.pressedOpacity : 1
            model: root.panel.rows
            load: root.panel.load
            busy: root.panel.busy
            numbers: [1, 2, 3, 4]
            marked: root.panel.pageId
            total: root.panel.maxPageNum
            showsPageBar: root.panel.load.state === LoadState.Ready
            emptyIcon: "emoji_events"
            emptyText: Strings.label.ui_NoOneRankedYet
            pullsToReload: true
            pullingDistance: root.panel.pullingDistance
            onPageClicked: page => root.panel.ClickPage(page)
            onPulled: root.panel.PullReload()
            onRetry: root.panel.PullReload()

            delegate: RankingListItem {
                objectName: "row"
                width: list.width
                onClicked: root.panel.OpenPlayer(player, tappable)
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
