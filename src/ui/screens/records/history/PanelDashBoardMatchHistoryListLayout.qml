pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Navigation
import Kemu.Screens.Records

ScreenLayout {
    id: root

    required property PanelDashBoardMatchHistoryList panel

    title: panel.title
    onBack: panel.Back()

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        spacing: Theme.space12

        SegmentedTabs {
            objectName: "tabs"

            SegmentedTab {
                objectName: "tabZeroOne"
                text: Strings.label.ZeroOneMatchHistory
                checked: root.panel.gameType === 0
                accent: Theme.palette.ZeroOneColor
                onToggled: root.panel.SelectTab(0)
            }

            SegmentedTab {
                objectName: "tabCricket"
                text: Strings.label.CricketMatchHistory
                checked: root.panel.gameType === 1
                accent: Theme.palette.CRColor
                onToggled: root.panel.SelectTab(1)
            }

            SegmentedTab {
                objectName: "tabMedley"
                text: Strings.label.MedleyMatchHistory
                checked: root.panel.gameType === 2
                accent: Theme.palette.MedleyColor
                onToggled: root.panel.SelectTab(2)
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            MatchHistoryDayList {
                objectName: "scroller"
                anchors.fill: parent
                days: root.panel.days
                onDayClicked: index => root.panel.ItemClick(index)
                onMatchClicked: matchId => root.panel.OpenMatch(matchId)
                onPulled: (pastTop, pastEnd) => root.panel.OnEndDrag(pastTop, pastEnd)
            }

            LoadStateView {
                objectName: "historyLoad"
                anchors.fill: parent
                visible: !root.panel.offline && current !== LoadState.Ready
                load: root.panel.load
                emptyIcon: "history"
                emptyText: Strings.message.ui_NoMatchesOfThisGame
                onRetry: root.panel.Retry()
            }

            EmptyState {
                objectName: "offlineState"
                anchors.fill: parent
                visible: root.panel.offline
                iconName: "cloud_off"
                text: Strings.message.ui_HistoryOffline
            }
        }
    }
}
