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

                objectName: "row"
                Layout.fillWidth: true
                implicitHeight: Theme.touchTarget
                radius: Theme.radiusSmall
                color: row.background

                BodyText {
                    anchors.left: parent.left
                    anchors.right: rateText.left
                    anchors.leftMargin: Theme.space16
                    anchors.verticalCenter: parent.verticalCenter
                    singleLine: true
                    weight: Font.Medium
                    color: row.textColor
                    text: row.label
                }

                FigureText {
                    id: rateText

                    anchors.right: parent.right
                    anchors.rightMargin: Theme.space16
                    anchors.verticalCenter: parent.verticalCenter
                    size: Theme.sizeBody
                    color: row.textColor
                    text: row.rate
                }
            }
        }
    }
}
