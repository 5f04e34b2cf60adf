pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.PlayData

ScreenLayout {
    id: root

    required property PanelRankList panel

    title: Strings.label.RankTable
    closes: true
    onBack: root.panel.Back()

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.space16

        SegmentedTabs {
            SegmentedTab {
                objectName: "toggle80"
                text: "80"
                checked: !root.panel.is100
                onToggled: if (checked) root.panel.Change80Stats()
            }

            SegmentedTab {
                objectName: "toggle100"
                text: "100"
                checked: root.panel.is100
                onToggled: if (checked) root.panel.Change100Stats()
            }
        }

        Card {
            spacing: 0

            ExplanationToggle {
                title: Strings.label.ui_Rating
                explanation: Strings.message.ui_RatingExplained
            }

            ExplanationToggle {
                title: root.panel.is100 ? "PPD" : "PPR"
                explanation: Strings.message.ui_ZeroOneFigureExplained
            }

            ExplanationToggle {
                title: "MPR"
                explanation: Strings.message.ui_MprExplained
            }
        }

        Card {
            spacing: 0

            TableLine {
                rank: ""
                rating: Strings.label.ui_Rating
                zeroOne: root.panel.is100 ? "PPD" : "PPR"
                cricket: "MPR"
                heading: true
            }

            Column {
                objectName: "tableContent"
                Layout.fillWidth: true
                Layout.preferredHeight: root.panel.tableHeight

                Repeater {
                    model: root.panel.rows

                    TableLine {
                        required property int index
                        required property string rankName
                        required property color rankColor
                        required property string ratingValue
                        required property string zeroOneAverage
                        required property string cricketAverage

                        objectName: "rankRow"
                        width: parent.width
                        height: root.panel.tableHeight / Math.max(root.panel.rows.count, 1)
                        rank: rankName
                        rankTint: rankColor
                        rating: ratingValue
                        zeroOne: zeroOneAverage
                        cricket: cricketAverage
                    }
                }
            }
        }
    }

    component TableLine: RowLayout {
        id: line

        property string rank
        property color rankTint: Theme.textPrimary
        property string rating
        property string zeroOne
        property string cricket
        property bool heading: false
        readonly property real ratingWidth: Math.max(
            Math.ceil(Theme.typeface.WidestWord(Strings.label.ui_Rating, Theme.sizeCaption, Font.Normal)),
            (width - Theme.space32 - 3 * spacing) * 2 / 9)

        spacing: Theme.space4

        // The heading's corner holds its place and draws nothing.
        BodyText {
            Layout.preferredWidth: Theme.space32
            Layout.fillWidth: false
            opacity: text !== "" ? 1 : 0
            weight: Font.Bold
            color: line.rankTint
            singleLine: true
            text: line.rank
        }

        Repeater {
            model: [line.rating, line.zeroOne, line.cricket]

            FigureText {
                required property int index
                required property string modelData

                objectName: ["txtRating", "txtZeroOneAverage", "txtCricketAverage"][index]
                // Every line keeps the rating column as wide as its heading, so that the columns line up; the
                // ranges share the rest.
                Layout.fillWidth: index > 0
                Layout.preferredWidth: index === 0 ? line.ratingWidth : [2, 4, 3][index]
                horizontalAlignment: Text.AlignRight
                weight: Font.Normal
                size: line.heading ? Theme.sizeCaption : Theme.sizeBody
                color: line.heading ? Theme.textSecondary : Theme.textPrimary
                text: modelData
            }
        }
    }
}
