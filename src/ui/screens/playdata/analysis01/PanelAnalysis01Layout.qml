pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Navigation
import Kemu.Screens.PlayData

ScreenLayout {
    id: root

    required property PanelAnalysis01 panel
    readonly property var texts: root.panel.texts
    readonly property bool ready: root.panel.load.state === LoadState.Ready

    // A figure of a table, with the help mark of its measure where it has one.
    component Figure: RowLayout {
        id: figure

        property string label
        property string value
        property int help: -1

        Layout.fillWidth: true
        Layout.minimumHeight: Theme.touchTarget
        spacing: Theme.space4

        BodyText {
            Layout.fillWidth: true
            color: Theme.textSecondary
            text: figure.label
        }

        IconButton {
            id: helpButton

            objectName: "buttonHelp" + figure.help
            visible: figure.help >= 0
            iconName: "help_outline"
            iconSize: Theme.iconSizeSmall
            iconColor: Theme.textSecondary
            text: Strings.label.Help
            onClicked: root.showHelp(figure.help, helpButton)
        }

        FigureText {
            size: Theme.sizeTitle
            text: figure.value
        }
    }

    // One of the totals of a kind of round: a figure over its label.
    component Total: ColumnLayout {
        id: total

        property string label
        property string value

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: Theme.space2

        FigureText {
            Layout.alignment: Qt.AlignHCenter
            size: Theme.sizeHeading
            text: total.value
        }

        CaptionText {
            horizontalAlignment: Text.AlignHCenter
            text: total.label
        }
    }

    // Chances, successes and the success rate of one kind of round.
    component Chances: Card {
        id: chances

        property string title
        property int help
        property string chanceCount
        property string successCount
        property string successRate

        spacing: Theme.space4

        Figure {
            label: chances.title
            help: chances.help
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.space12

            Total {
                label: Strings.label.Chance
                value: chances.chanceCount
            }

            Total {
                label: Strings.label.Success
                value: chances.successCount
            }

            Total {
                label: Strings.label.SuccessRate
                value: chances.successRate
            }
        }
    }

    function showHelp(help, button) {
        root.panel.ShowHelp(help, button.mapToItem(helpLayer, button.width / 2, button.height / 2));
    }

    title: Strings.label.ui_ZeroOneAnalysis
    closes: true
    onBack: root.panel.Close()
    actions: IconButton {
        objectName: "buttonSetting"
        iconName: "tune"
        text: Strings.label.ZeroOneGameAnalysisSettingTitle
        onClicked: root.panel.OpenSetting()
    }

    Connections {
        target: root.panel

        function onScrolledToTop() {
            scroll.scrollToTop();
        }
    }

    ScrollColumn {
        id: scroll

        objectName: "scrollAnalysis"
        anchors.fill: parent
        visible: root.ready

        Card {
            spacing: Theme.space4

            CaptionText {
                text: Strings.label.Last30GamesAverage
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.space8

                CaptionText {
                    objectName: "textStatsLabel"
                    Layout.fillWidth: false
                    Layout.alignment: Qt.AlignBaseline
                    text: root.texts.statsLabel
                }

                FigureText {
                    objectName: "textStatsValue"
                    Layout.alignment: Qt.AlignBaseline
                    size: Theme.sizeHero
                    text: root.texts.statsValue
                }

                Item {
                    Layout.fillWidth: true
                }

                ColumnLayout {
                    spacing: Theme.space2

                    CaptionText {
                        horizontalAlignment: Text.AlignRight
                        text: Strings.label.BestStats
                    }

                    FigureText {
                        objectName: "textBestStats"
                        Layout.alignment: Qt.AlignRight
                        size: Theme.sizeTitle
                        text: root.texts.bestStats
                    }
                }
            }
        }

        PlayTrendChart {
            model: root.panel.trendChart
            onHelpRequested: (phase, button) => root.showHelp(phase, button)
        }

        Card {
            objectName: "fatBullTable"
            visible: !root.panel.isSeparate
            spacing: 0

            Figure {
                label: Strings.label.ui_OuterBullRate
                value: root.texts.sBullHitRate
            }

            Figure {
                label: Strings.label.ui_InnerBullRate
                value: root.texts.dBullHitRate
            }

            Figure {
                label: Strings.label.ui_InnerBullShare
                value: root.texts.dBullRateInWholeBullHit
            }

            Figure {
                label: Strings.label.ui_NoBullRounds
                value: root.texts.noBullRate
                help: PanelAnalysis01.NoBull
            }

            Figure {
                label: Strings.label.ui_LowTonRate
                value: root.texts.lowTonRate
            }

            Figure {
                label: Strings.label.ui_HatTrickRate
                value: root.texts.hatTrickRate
            }

            Figure {
                label: Strings.label.ui_BustsPerGame
                value: root.texts.bustAverage
            }
        }

        Chances {
            objectName: "hatChanceTable"
            visible: !root.panel.isSeparate
            title: Strings.label.HatChance
            help: PanelAnalysis01.HatChance
            chanceCount: root.texts.hatChanceCount
            successCount: root.texts.hatSuccessCount
            successRate: root.texts.hatSuccessRate
        }

        Card {
            objectName: "sepaBullTable"
            visible: root.panel.isSeparate
            spacing: 0

            Figure {
                label: Strings.label.ui_Triple20Rate
                value: root.texts.t20HitRate
            }

            Figure {
                label: Strings.label.ui_Ton80PerGame
                value: root.texts.ton80Average
            }

            Figure {
                label: Strings.label.ui_Over100PerGame
                value: root.texts.over100Average
                help: PanelAnalysis01.Plus100
            }

            Figure {
                label: Strings.label.ui_Over140PerGame
                value: root.texts.over140Average
                help: PanelAnalysis01.Plus140
            }

            Figure {
                label: Strings.label.ui_BustsPerGame
                value: root.texts.bustAverageSepa
            }
        }

        Chances {
            objectName: "ton80ChanceTable"
            visible: root.panel.isSeparate
            title: Strings.label.OneEightyChance
            help: PanelAnalysis01.Ton80Chance
            chanceCount: root.texts.ton80ChanceCount
            successCount: root.texts.ton80SuccessCount
            successRate: root.texts.ton80SuccessRate
        }

        Chances {
            objectName: "highOffTable"
            visible: root.panel.highOffShown
            title: Strings.label.HighOffChance
            help: PanelAnalysis01.HighOffChance
            chanceCount: root.texts.highOffTryCount
            successCount: root.texts.highOffSuccessCount
            successRate: root.texts.highOffSuccessRate
        }

        RowGroup {
            ListRow {
                objectName: "buttonHitRate"
                iconName: "track_changes"
                text: Strings.label.Last30gameHitrate
                enabled: root.panel.canOpenHitRate
                onClicked: root.panel.OpenHitRate()
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 0

                ListRow {
                    objectName: "buttonFinishRate"
                    iconName: "flag"
                    text: Strings.label.DOutOptionFinishRate
                    enabled: root.panel.canOpenFinishRate
                    onClicked: root.panel.OpenFinishRate()
                }

                IconButton {
                    id: finishRateHelp

                    objectName: "buttonHelp" + PanelAnalysis01.FinishRate
                    Layout.rightMargin: Theme.space8
                    visible: root.panel.finishRateHelpShown
                    iconName: "help_outline"
                    iconSize: Theme.iconSizeSmall
                    iconColor: Theme.textSecondary
                    text: Strings.label.Help
                    onClicked: root.showHelp(PanelAnalysis01.FinishRate, finishRateHelp)
                }
            }
        }
    }

    AnalysisNotice {
        load: root.panel.load
        emptyIcon: "insights"
        emptyText: Strings.label.ui_NoZeroOneGames
        emptyDetail: Strings.label.ui_NoZeroOneGamesDetail
        onRetry: root.panel.Reload()
    }

    Item {
        id: helpLayer

        anchors.fill: parent

        ItemDescriptionView {
            model: root.panel.itemDescription
        }

        ItemDescription2View {
            model: root.panel.itemDescription2
        }
    }
}
