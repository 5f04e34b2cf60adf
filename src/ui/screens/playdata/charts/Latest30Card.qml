import QtQuick
import QtQuick.Layouts
import Kemu.Kit
import Kemu.Navigation
import Kemu.Screens.PlayData

// A chart of the latest 30 games on a card, with its average.
Card {
    id: root

    required property LineChartModel chart
    required property LoadStatus load
    property string title
    // The name of the figure, such as "PPR".
    property string figure
    property string average
    property color color

    signal retry

    RowLayout {
        TitleText {
            Layout.fillWidth: true
            text: root.title
        }

        CaptionText {
            objectName: "txtAverage"
            Layout.fillWidth: false
            visible: root.average !== ""
            text: Strings.label.Average + " " + root.figure + " " + root.average
        }
    }

    CaptionText {
        text: Strings.label.Last30Gameresults
    }

    Item {
        Layout.fillWidth: true
        // A notice that stands in the chart's place keeps to the card.
        implicitHeight: Math.max(Theme.tileSize * 1.5, notice.implicitHeight)

        LineChart {
            objectName: "lineChart"
            anchors.fill: parent
            visible: root.load.state === LoadState.Ready
            entries: root.chart.entries
            maximum: root.chart.maximum
            lineColor: root.color
            gridColor: Theme.line
            labelColor: Theme.textSecondary
            font: Theme.typeface.Font(Theme.sizeSmall, Font.Normal)
        }

        LoadStateView {
            id: notice

            anchors.fill: parent
            load: root.load
            // The loading indicator covers the screen while the games load.
            showsLoading: false
            onRetry: root.retry()
        }
    }
}
