pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Records

ScreenLayout {
    id: root

    required property PanelComparison panel

    title: Strings.label.ComparisonTitle
    closes: true
    onBack: panel.Back()

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.space16

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.space8

            TitleText {
                objectName: "txtLeftName"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: root.panel.leftName
                singleLine: true
            }

            CaptionText {
                Layout.fillWidth: false
                text: "VS"
            }

            TitleText {
                objectName: "txtRightName"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                horizontalAlignment: Text.AlignRight
                text: root.panel.rightName
                singleLine: true
            }
        }

        SegmentedTabs {
            objectName: "tglsGameType"

            Repeater {
                model: ["301", "501", "701"]

                SegmentedTab {
                    required property int index
                    required property string modelData

                    objectName: "tglGameType"
                    text: modelData
                    checked: root.panel.gameType === index + 1
                    accent: Theme.palette.ZeroOneColor
                    onToggled: root.panel.SelectGameType(index + 1)
                }
            }
        }

        SwitchRow {
            objectName: "tglSeparatedBull"
            text: Strings.label.ui_SeparateBull
            checked: root.panel.isSeparatedBull
            onToggled: root.panel.SelectSeparatedBull(checked)
        }

        LoadStateView {
            objectName: "comparisonLoad"
            load: root.panel.load
            // The loading indicator covers every load.
            showsLoading: false
            onRetry: root.panel.Reload()
        }

        Card {
            objectName: "zeroOneComparison"
            visible: root.panel.zeroOneRows.count > 0
            spacing: Theme.space12

            TitleText {
                text: Strings.label.ZeroOneMatchHistory
                color: Theme.palette.ZeroOneColor
            }

            Repeater {
                model: root.panel.zeroOneRows

                ComparisonObject {
                    required title
                    required leftValue
                    required rightValue
                    required leftRatio
                    required rightRatio
                    required isLeftWinColor
                    required isRightWinColor

                    objectName: "zeroOneRow"
                    winColor: Theme.palette.ZeroOneColor
                }
            }
        }

        Card {
            objectName: "cricketComparison"
            visible: root.panel.cricketRows.count > 0
            spacing: Theme.space12

            TitleText {
                text: Strings.label.CricketMatchHistory
                color: Theme.palette.CRColor
            }

            Repeater {
                model: root.panel.cricketRows

                ComparisonObject {
                    required title
                    required leftValue
                    required rightValue
                    required leftRatio
                    required rightRatio
                    required isLeftWinColor
                    required isRightWinColor

                    objectName: "cricketRow"
                    winColor: Theme.palette.CRColor
                }
            }
        }
    }
}
