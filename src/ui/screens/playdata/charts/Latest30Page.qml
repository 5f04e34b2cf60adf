pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kemu.Kit
import Kemu.Navigation
import Kemu.Screens.PlayData

// The chart of the latest 30 games with the average and each game's figure, the latest first.
ScrollColumn {
    id: root

    required property Latest30Panel panel
    property string averageTitle
    property color color

    spacing: Theme.space16

    Card {
        RowLayout {
            CaptionText {
                objectName: "txtPprTitle"
                Layout.fillWidth: true
                text: root.averageTitle
            }

            FigureText {
                objectName: "txtStatsAverage"
                size: Theme.sizeDisplay
                text: root.panel.statsAverage
            }
        }

        Item {
            Layout.fillWidth: true
            implicitHeight: Theme.tileSize * 2

            LineChart {
                objectName: "lineChart"
                anchors.fill: parent
                visible: root.panel.load.state === LoadState.Ready
                entries: root.panel.chart.entries
                maximum: root.panel.chart.maximum
                lineColor: root.color
                gridColor: Theme.line
                labelColor: Theme.textSecondary
                font: Theme.typeface.Font(Theme.sizeSmall, Font.Normal)
            }

            LoadStateView {
                anchors.fill: parent
                load: root.panel.load
                // The loading indicator covers the screen while the games load.
                showsLoading: false
                onRetry: root.panel.Reload()
            }
        }
    }

    Card {
        visible: root.panel.latest30StatsValues.length > 0

        TitleText {
            text: Strings.label.Last30Gameresults
        }

        GridLayout {
            id: games

            // Whole pixels, so that rounding leaves no column wider than the others.
            readonly property real cellWidth: Math.floor((width - (columns - 1) * columnSpacing) / columns)

            Layout.fillWidth: true
            columns: 3
            columnSpacing: Theme.space12
            rowSpacing: Theme.space4

            Repeater {
                model: root.panel.latest30StatsValues

                RowLayout {
                    id: game

                    required property int index
                    required property string modelData

                    Layout.fillWidth: false
                    Layout.preferredWidth: games.cellWidth
                    spacing: Theme.space4

                    CaptionText {
                        Layout.fillWidth: false
                        Layout.preferredWidth: Theme.space24
                        horizontalAlignment: Text.AlignRight
                        text: game.index + 1
                    }

                    BodyText {
                        objectName: "latest30StatsValue"
                        horizontalAlignment: Text.AlignRight
                        singleLine: true
                        text: game.modelData
                    }
                }
            }
        }
    }
}
