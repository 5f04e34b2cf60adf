pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kemu.Kit
import Kemu.Navigation
import Kemu.Components
import Kemu.Screens.PlayData

ScreenLayout {
    id: root

    required property PanelAnalysisCricket panel

    title: Strings.label.ui_CricketAnalysis
    closes: true
    onBack: root.panel.Close()
    actions: IconButton {
        objectName: "buttonHelpScreen"
        iconName: "help_outline"
        text: Strings.label.Help
        onClicked: root.panel.OpenHelpScreen()
    }

    SlideUpAnimation {
        name: "AnalysisCRSliderUp"
    }

    Item {
        id: safeArea

        anchors.fill: parent

        ScrollColumn {
            id: scroller

            objectName: "scrollRect"
            anchors.fill: parent
            spacing: Theme.space16

            LoadStateView {
                load: root.panel.analysisLoad
                emptyIcon: "sports_score"
                emptyText: Strings.message.ui_NoCricketGames
                emptyDetail: Strings.message.ui_NoPracticeGamesDetail
                onRetry: root.panel.Reload()
            }

            ColumnLayout {
                objectName: "analysis"
                Layout.fillWidth: true
                spacing: Theme.space16
                visible: root.panel.analysisLoad.state === LoadState.Ready

                Card {
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.space12

                        Picture {
                            objectName: "gameRuleSetImg"
                            Layout.preferredWidth: root.panel.playTypePictureSize.width
                            Layout.preferredHeight: root.panel.playTypePictureSize.height
                            source: root.panel.playTypePicture
                            visible: root.panel.playType !== ""
                        }

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: Theme.space4

                            CaptionText {
                                text: Strings.label.CrTypeTitle
                            }

                            TitleText {
                                objectName: "txtPlayType"
                                text: root.panel.playType
                            }
                        }

                        IconButton {
                            objectName: "btnHelpGameType"
                            iconName: "info_outline"
                            text: Strings.label.TypeDescription
                            onClicked: root.panel.ShowGameType()
                        }
                    }

                    RowLayout {
                        spacing: Theme.space8

                        Icon {
                            objectName: "compArrow"
                            name: "arrow_upward"
                            size: Theme.iconSizeLarge
                            color: Theme.palette.CRColor
                            rotation: root.panel.isUp ? 0 : 180
                        }

                        Stat {
                            objectName: "txtMPR"
                            value: root.panel.mpr
                            label: Strings.label.MPRAverage
                        }

                        Stat {
                            objectName: "txtBestStats"
                            value: root.panel.bestStats
                            label: Strings.label.BestStats
                        }
                    }

                    RowLayout {
                        spacing: Theme.space8

                        Stat {
                            objectName: "txtTriple"
                            value: root.panel.tripleRate
                            label: Strings.label.TripleHitRate
                        }

                        Stat {
                            objectName: "txtMark9Rate"
                            value: root.panel.mark9Rate
                            label: Strings.label.ui_Mark9Rate
                        }
                    }
                }

                CricketFigureList {
                    objectName: "figures"
                    model: root.panel.figures
                    helpSpace: safeArea
                    hasHelp: true
                    onHelpClicked: (help, at) => root.panel.ShowHelp(help, at)
                }

                CricketFigureList {
                    objectName: "areas"
                    model: root.panel.areas
                    helpSpace: safeArea
                    rowName: "area"
                    // The tabs take the whole width, so that each label fits; their help stands above them.
                    header: ColumnLayout {
                        spacing: 0

                        IconButton {
                            objectName: "tglHelp"
                            Layout.alignment: Qt.AlignRight
                            iconName: "help_outline"
                            text: Strings.label.Help
                            onClicked: root.panel.ShowAreaHelp(mapToItem(safeArea, width / 2, 0))
                        }

                        SegmentedTabs {
                            objectName: "tglGameType"

                            Repeater {
                                model: [Strings.label.AverageThrowsto3Mark, Strings.label.AttackRate,
                                        Strings.label.DefenceRate]

                                SegmentedTab {
                                    required property string modelData
                                    required property int index

                                    objectName: "tglArea" + (index + 1)
                                    text: modelData
                                    checkable: false
                                    checked: root.panel.areaTab === index + 1
                                    onClicked: root.panel.ChooseAreaTab(index + 1, mapToItem(safeArea, width / 2, 0))
                                }
                            }
                        }
                    }
                }

                CricketFigureList {
                    objectName: "marks"
                    model: root.panel.marks
                    helpSpace: safeArea
                    title: Strings.label.ui_MarksPerRound
                    rowName: "mark"
                }
            }
        }

        ItemDescription2View {
            model: root.panel.itemDescription2
        }

        GameTypeDescriptionView {
            model: root.panel.gameTypeDescription
        }
    }

    Connections {
        function onScrollReset() {
            if (scroller.contentY < scroller.contentHeight - scroller.height - 1) {
                scroller.scrollToTop();
            }
        }

        target: root.panel
    }
}
