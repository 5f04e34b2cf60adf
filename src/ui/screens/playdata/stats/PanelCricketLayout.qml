import QtQuick
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.PlayData

ScreenLayout {
    id: root

    required property PanelCricket panel

    title: Strings.label.ui_CricketGames
    onBack: root.panel.Back()

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.space16

        RatingCard {
            panel: root.panel
        }

        ActivityChartView {
            objectName: "activityChart"
            chart: root.panel.activityChart
            load: root.panel.load
            borderlineTitle: Strings.label.TodaysStatsBorderline
            onRetry: root.panel.Reload()
        }

        RowGroup {
            ListRow {
                objectName: "btnLatest30"
                iconName: "show_chart"
                text: Strings.label.Last30Gameresults
                divider: true
                onClicked: root.panel.OpenLatest30()
            }

            ListRow {
                objectName: "btnAnalysis"
                iconName: "donut_large"
                text: Strings.label.Analysis
                divider: true
                onClicked: root.panel.OpenAnalysis()
            }

            ListRow {
                objectName: "btnCalendar"
                iconName: "calendar_month"
                text: Strings.label.Calendar
                onClicked: root.panel.OpenCalendar()
            }
        }
    }
}
