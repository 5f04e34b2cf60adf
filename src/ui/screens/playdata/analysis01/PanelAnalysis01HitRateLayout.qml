pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.PlayData

ScreenLayout {
    id: root

    required property PanelAnalysis01HitRate panel

    title: Strings.label.Last30gameHitrate
    onBack: root.panel.Back()

    Connections {
        target: root.panel

        function onScrolledToTop() {
            scroll.scrollToTop();
        }
    }

    // Keeps the bull's highlight readable where the row's shade is too close to it: a band under the text
    // alone, so that the row keeps its shade.
    component Band: Rectangle {
        required property Text label
        readonly property real shown: Math.min(label.contentWidth, label.width)

        objectName: "textBand"
        z: -1
        x: (label.horizontalAlignment === Text.AlignRight ? label.width - shown : 0) - Theme.space4
        y: (label.height - label.contentHeight) / 2 - Theme.space2
        width: shown + 2 * Theme.space4
        height: label.contentHeight + 2 * Theme.space2
        radius: Theme.radiusSmall
        visible: color.a > 0 && label.text !== ""
    }

    ScrollColumn {
        id: scroll

        anchors.fill: parent

        BoardsView {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(parent.width, 320)
            Layout.preferredHeight: Layout.preferredWidth
            boards: root.panel.boards
        }

        Repeater {
            model: root.panel.rows

            Rectangle {
                id: row

                required property string label
                required property string rate
                required property color background
                required property color textColor
                required property color chip

                objectName: "row"
                Layout.fillWidth: true
                implicitHeight: Theme.touchTarget
                radius: Theme.radiusSmall
                color: row.background

                BodyText {
                    id: labelText

                    anchors.left: parent.left
                    anchors.right: rateText.left
                    anchors.leftMargin: Theme.space16
                    anchors.verticalCenter: parent.verticalCenter
                    singleLine: true
                    weight: Font.Medium
                    color: row.textColor
                    text: row.label

                    Band {
                        label: labelText
                        color: row.chip
                    }
                }

                FigureText {
                    id: rateText

                    anchors.right: parent.right
                    anchors.rightMargin: Theme.space16
                    anchors.verticalCenter: parent.verticalCenter
                    size: Theme.sizeBody
                    color: row.textColor
                    text: row.rate

                    Band {
                        label: rateText
                        color: row.chip
                    }
                }
            }
        }
    }
}
