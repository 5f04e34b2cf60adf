import QtQuick
import QtQuick.Layouts
import Kemu.Kit
import Kemu.Navigation
import Kemu.Components
import Kemu.Screens.PlayData

// The frame of every practice analysis: the hub's summary with the trend arrow, the options of the screen,
// then its analysis. The summary and the analysis show once a load has brought them. The summary's figures
// are its `figures`, the options its `options`, and its other children follow the board.
ScreenLayout {
    id: root

    required property PracticeAnalysisPanel panel
    default property alias content: analysis.data
    property alias figures: figureRow.data
    // A second row of figures under the first.
    property alias moreFigures: moreFigureRow.data
    property alias options: optionColumn.data

    title: root.panel.title
    onBack: root.panel.Back()

    ScrollColumn {
        id: scroller

        objectName: "scrollRect"
        anchors.fill: parent
        spacing: Theme.space16

        Card {
            objectName: "summary"
            // Folded away rather than hidden: a layout that is hidden while its figures arrive does not place
            // them when it shows.
            readonly property bool ready: root.panel.analysisLoad.state === LoadState.Ready

            Layout.preferredHeight: ready ? implicitHeight : 0
            opacity: ready ? 1 : 0

            RowLayout {
                spacing: Theme.space12

                Icon {
                    objectName: "compArrow"
                    name: "arrow_upward"
                    size: Theme.iconSizeLarge
                    color: root.panel.themeColor
                    rotation: root.panel.isUp ? 0 : 180
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: Theme.space12

                    RowLayout {
                        id: figureRow

                        Layout.fillWidth: true
                        spacing: Theme.space8
                    }

                    RowLayout {
                        id: moreFigureRow

                        Layout.fillWidth: true
                        spacing: Theme.space8
                        visible: children.length > 0
                    }
                }
            }
        }

        ColumnLayout {
            id: optionColumn

            Layout.fillWidth: true
            spacing: Theme.space8
            visible: children.length > 0
        }

        ColumnLayout {
            objectName: "analysis"
            Layout.fillWidth: true
            spacing: Theme.space16
            visible: root.panel.analysisLoad.state === LoadState.Ready

            BoardsView {
                objectName: "boards"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.min(parent.width, 320)
                Layout.preferredHeight: Layout.preferredWidth
                boards: root.panel.boards
            }

            ColumnLayout {
                id: analysis

                Layout.fillWidth: true
                spacing: Theme.space16
            }
        }
    }

    // The empty and failed notices stand where every analysis has them: in the middle of the screen, under
    // the options that choose what is analysed, and lower only where those would come too close. The summary's
    // figures come with the analysis. The loading indicator covers every load.
    AnalysisNotice {
        objectName: "analysisNotice"
        load: root.panel.analysisLoad
        clearOf: optionColumn.visible ? scroller.y + scroller.topPadding + optionColumn.y + optionColumn.height
                                        - scroller.contentY : 0
        onRetry: root.panel.Reload()
    }

    Connections {
        function onScrollReset() {
            // A screen left at the very bottom is found there again.
            if (scroller.contentY < scroller.contentHeight - scroller.height - 1) {
                scroller.scrollToTop();
            }
        }

        target: root.panel
    }
}
