pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kemu.Kit
import Kemu.Navigation
import Kemu.Screens.PlayData

// Today's games around the borderline, with the value of a tapped bar.
Card {
    id: root

    required property ActivityChart chart
    required property LoadStatus load
    property string borderlineTitle

    signal retry

    RowLayout {
        TitleText {
            text: Strings.label.Today
        }

        CaptionText {
            objectName: "txtDayTime"
            Layout.fillWidth: false
            text: root.chart.dayTime
        }
    }

    // No caption over a day that has not loaded.
    RowLayout {
        visible: root.chart.average !== ""

        CaptionText {
            text: root.borderlineTitle
        }

        BodyText {
            objectName: "txtAverage"
            Layout.fillWidth: false
            text: root.chart.average
            weight: Font.DemiBold
        }
    }

    Item {
        id: plot

        // Room for the pop-up over the tallest bar.
        readonly property real headroom: Theme.space32

        Layout.fillWidth: true
        // A notice of two lines, as in German on a narrow phone, is taller than the bars.
        implicitHeight: Math.max(headroom + 2 * root.chart.maxHeight + Theme.space24, notice.implicitHeight)

        Rectangle {
            objectName: "baseline"
            y: plot.headroom + root.chart.maxHeight
            width: parent.width
            height: Theme.lineWidth
            color: Theme.textSecondary
            visible: root.load.state === LoadState.Ready
        }

        Flickable {
            id: scroller

            objectName: "activityBars"
            anchors.fill: parent
            contentWidth: bars.width
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            onContentXChanged: root.chart.ScrolledTo(Qt.point(contentX, contentY))
            Component.onCompleted: root.chart.ScrolledTo(Qt.point(contentX, contentY))

            Row {
                id: bars

                y: plot.headroom
                Repeater {
                    id: repeater

                    model: root.chart.bars

                    ChartBar {
                        required property int index

                        objectName: "chartBar"
                        // A few games share the whole width; many scroll.
                        width: Math.max(implicitWidth, Math.floor(scroller.width / Math.max(1, repeater.count)))
                        maxHeight: root.chart.maxHeight
                        onClicked: root.chart.ItemClick(index)
                    }
                }
            }

            StatsPop {
                id: pop

                readonly property Item bar: root.chart.shownBar < 0 ? null : repeater.itemAt(root.chart.shownBar)
                readonly property bool up: bar !== null && (bar as ChartBar).isUp

                objectName: "statsPop"
                visible: bar !== null
                value: root.chart.shownValue
                x: bar === null ? 0 : Math.max(0, Math.min(bars.width - width, bar.x + (bar.width - width) / 2))
                y: bar === null ? 0 : up ? plot.headroom + root.chart.maxHeight - (bar as ChartBar).barHeight - height - Theme.space4
                                         : plot.headroom + root.chart.maxHeight + (bar as ChartBar).barHeight + Theme.space4
            }
        }

        LoadStateView {
            id: notice

            anchors.fill: parent
            load: root.load
            // The loading indicator covers the screen while the day's games load.
            showsLoading: false
            emptyIcon: "bar_chart"
            emptyText: Strings.message.ui_NoGamesToday
            onRetry: root.retry()
        }
    }
}
