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

                    // The trend arrow stands beside both rows of figures, whose columns line up.
                    RowLayout {
                        spacing: Theme.space12

                        Icon {
                            objectName: "compArrow"
                            name: "arrow_upward"
                            size: Theme.iconSizeLarge
                            color: Theme.palette.CRColor
                            rotation: root.panel.isUp ? 0 : 180
                        }

                        // The figures of a row stand as tall as each other, so that their figures and the first
                        // lines of their captions line up where one caption takes two lines.
                        GridLayout {
                            objectName: "summaryFigures"
                            Layout.fillWidth: true
                            columns: 2
                            columnSpacing: Theme.space8
                            rowSpacing: Theme.space12

                            Stat {
                                objectName: "txtMPR"
                                Layout.fillHeight: true
                                value: root.panel.mpr
                                label: Strings.label.MPRAverage
                            }

                            Stat {
                                objectName: "txtBestStats"
                                Layout.fillHeight: true
                                value: root.panel.bestStats
                                label: Strings.label.BestStats
                            }

                            Stat {
                                objectName: "txtTriple"
                                Layout.fillHeight: true
                                value: root.panel.tripleRate
                                label: Strings.label.TripleHitRate
                            }

                            Stat {
                                objectName: "txtMark9Rate"
                                Layout.fillHeight: true
                                value: root.panel.mark9Rate
                                label: Strings.label.ui_Mark9Rate
                            }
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
                    // The tabs take the whole width, so that each label fits; under them, the chosen measure is
                    // named beside its help mark.
                    header: ColumnLayout {
                        spacing: Theme.space8

                        SegmentedTabs {
                            id: areaTabs

                            // A longer label takes a wider tab. Each label has a line of its own where all
                            // fit so; else the longest ones take two lines, split where they come out most
                            // even, until all fit; and the tabs share what is left alike.
                            readonly property list<string> labels: [Strings.label.AverageThrowsto3Mark,
                                Strings.label.AttackRate, Strings.label.DefenceRate]
                            readonly property var widths: {
                                const room = width - 2 * Theme.space4;
                                const padding = 2 * Theme.space4 + Theme.space2;
                                const lineWidth = (text, size) => Theme.typeface.WidestWord(
                                    text.replace(/ /g, "\u00a0"), size, Font.DemiBold);
                                const twoLines = text => {
                                    let best = lineWidth(text, Theme.sizeFittedMinimum);
                                    for (let at = text.indexOf(" "); at >= 0; at = text.indexOf(" ", at + 1)) {
                                        best = Math.min(best, Math.max(
                                            lineWidth(text.slice(0, at), Theme.sizeFittedMinimum),
                                            lineWidth(text.slice(at + 1), Theme.sizeFittedMinimum)));
                                    }
                                    return best;
                                };
                                const sum = list => list.reduce((total, each) => total + each, 0);
                                let needs = labels.map(label => Math.ceil(lineWidth(label, Theme.sizeCaption)) +
                                                       padding);
                                const longestFirst = needs.map((_, at) => at).sort((a, b) => needs[b] - needs[a]);
                                for (const at of longestFirst) {
                                    if (sum(needs) <= room) {
                                        break;
                                    }
                                    needs[at] = Math.ceil(twoLines(labels[at])) + padding;
                                }
                                const total = sum(needs);
                                const extra = (room - total) / needs.length;
                                return needs.map(each => extra >= 0 ? each + extra : each * room / total);
                            }

                            objectName: "tglGameType"

                            Repeater {
                                model: areaTabs.labels

                                SegmentedTab {
                                    required property string modelData
                                    required property int index

                                    objectName: "tglArea" + (index + 1)
                                    Layout.fillWidth: false
                                    Layout.preferredWidth: areaTabs.widths[index] ?? 0
                                    text: modelData
                                    checkable: false
                                    checked: root.panel.areaTab === index + 1
                                    onClicked: root.panel.ChooseAreaTab(index + 1, mapToItem(safeArea, width / 2, 0))
                                }
                            }
                        }

                        RowLayout {
                            spacing: Theme.space8

                            CaptionText {
                                objectName: "txtAreaMeasure"
                                Layout.alignment: Qt.AlignVCenter
                                text: areaTabs.labels[root.panel.areaTab - 1] ?? ""
                            }

                            IconButton {
                                objectName: "tglHelp"
                                iconName: "help_outline"
                                text: Strings.label.Help
                                onClicked: root.panel.ShowAreaHelp(mapToItem(safeArea, width / 2, 0))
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

        AnalysisNotice {
            load: root.panel.analysisLoad
            emptyIcon: "sports_score"
            emptyText: Strings.message.ui_NoCricketGames
            emptyDetail: Strings.message.ui_NoPracticeGamesDetail
            onRetry: root.panel.Reload()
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
