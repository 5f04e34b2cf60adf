import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.PlayData

// The rating of a statistics screen: its rank ring, the figure and the gap to the top of the rank.
Card {
    id: root

    required property RatingPanel panel
    property string title: panel.valueTitle

    RowLayout {
        spacing: Theme.space24

        PlayerRankCircle {
            objectName: "rankCircle"
            Layout.preferredWidth: Theme.ringSize * 1.5
            Layout.preferredHeight: Theme.ringSize * 1.5
            circle: root.panel.rankCircle
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.space4

            CaptionText {
                objectName: "txtStatsChange"
                text: root.title
            }

            FigureText {
                objectName: "txtValue"
                Layout.fillWidth: true
                size: Theme.sizeHero
                text: root.panel.value
            }

            RowLayout {
                CaptionText {
                    Layout.fillWidth: true
                    text: Strings.label.ui_ToNextRank
                }

                FigureText {
                    objectName: "txtNextLevDifference"
                    size: Theme.sizeTitle
                    color: Theme.palette.BaseColor_Red02
                    text: root.panel.nextLevDifference
                }
            }
        }
    }
}
