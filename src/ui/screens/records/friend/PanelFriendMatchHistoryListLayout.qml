import QtQuick
import Kemu.Components
import Kemu.Kit
import Kemu.Navigation
import Kemu.Screens.Records

ScreenLayout {
    id: root

    required property PanelFriendMatchHistoryList panel

    title: panel.title
    closes: true
    onBack: panel.Back()

    Item {
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin

        MatchHistoryDayList {
            objectName: "scroller"
            anchors.fill: parent
            days: root.panel.days
            onDayClicked: index => root.panel.ItemClick(index)
            onMatchClicked: matchId => root.panel.OpenMatch(matchId)
        }

        LoadStateView {
            objectName: "historyLoad"
            anchors.fill: parent
            visible: current !== LoadState.Ready
            load: root.panel.load
            emptyIcon: "people_outline"
            emptyText: Strings.message.ui_NeverMet
            onRetry: root.panel.Retry()
        }
    }
}
