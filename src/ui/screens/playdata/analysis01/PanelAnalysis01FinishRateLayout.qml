pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.PlayData

ScreenLayout {
    id: root

    required property PanelAnalysis01FinishRate panel
    readonly property list<string> headings: [Strings.label.Target, Strings.label.Chance, Strings.label.Success,
        Strings.label.SuccessRate]
    // Every heading keeps to one line where all of them fit so beside the colour marks; else they break
    // between their words.
    readonly property bool headingsFit: {
        const room = table.width - 2 * table.horizontalPadding - Theme.space12 - headings.length * Theme.space8;
        let needs = 0;
        for (const heading of headings) {
            needs += Math.ceil(oneLineWidth(heading));
        }
        return needs <= room;
    }

    function oneLineWidth(heading: string): real {
        return Theme.typeface.WidestWord(heading.replace(/ /g, "\u00a0"), Theme.sizeSmall, Font.Normal);
    }

    // A total: a figure over its label. The figures share a line where a label takes two.
    component Total: ColumnLayout {
        id: total

        property string label
        property string value
        property string figureName

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
        spacing: Theme.space2

        FigureText {
            objectName: total.figureName
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: total.value
        }

        CaptionText {
            horizontalAlignment: Text.AlignHCenter
            text: total.label
        }
    }

    // A cell of the table. Every line keeps each column as wide as its heading, on one line or else by its
    // longest word, so that the columns line up.
    component Cell: BodyText {
        property bool isHeader
        property string heading

        objectName: isHeader ? "heading" : "cell"

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        // Headings hang from one line, so that one that breaks grows downwards and leaves the others where
        // they stand.
        Layout.alignment: isHeader ? Qt.AlignTop : Qt.AlignVCenter
        Layout.minimumWidth: Math.ceil(root.headingsFit ? root.oneLineWidth(heading)
                                                        : Theme.typeface.WidestWord(heading, Theme.sizeSmall, Font.Normal))
        size: isHeader ? Theme.sizeSmall : Theme.sizeBody
        color: isHeader ? Theme.textSecondary : Theme.textPrimary
        horizontalAlignment: Text.AlignRight
        wrapMode: isHeader ? Text.WordWrap : Text.NoWrap
        fontSizeMode: isHeader ? Text.FixedSize : Text.HorizontalFit
        minimumPixelSize: Theme.sizeFittedMinimum
    }

    // A line of the table: the segment, its chances, successes and success rate.
    component Line: RowLayout {
        id: line

        property var cells: []
        property bool isHeader: false
        property color mark: "transparent"

        Layout.fillWidth: true
        Layout.minimumHeight: isHeader ? Theme.space24 : Theme.touchTarget
        spacing: Theme.space8

        Rectangle {
            implicitWidth: Theme.space12
            implicitHeight: Theme.space12
            radius: Theme.space2
            color: line.mark
            border.color: line.isHeader ? "transparent" : Theme.line
            border.width: Theme.lineWidth
        }

        Cell {
            isHeader: line.isHeader
            weight: line.isHeader ? Font.Normal : Font.DemiBold
            horizontalAlignment: Text.AlignLeft
            heading: root.headings[0]
            text: line.cells[0]
        }

        Cell {
            isHeader: line.isHeader
            heading: root.headings[1]
            text: line.cells[1]
        }

        Cell {
            isHeader: line.isHeader
            heading: root.headings[2]
            text: line.cells[2]
        }

        Cell {
            isHeader: line.isHeader
            heading: root.headings[3]
            text: line.cells[3]
        }
    }

    title: Strings.label.DOutOptionFinishRate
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

        Card {
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.space12

                Total {
                    figureName: "textCheckOutTryCount"
                    label: Strings.label.Chance
                    value: root.panel.checkOutTryCount
                }

                Total {
                    figureName: "textCheckOutSuccessCount"
                    label: Strings.label.Success
                    value: root.panel.checkOutSuccessCount
                }

                Total {
                    figureName: "textCheckOutSuccessRate"
                    label: Strings.label.SuccessRate
                    value: root.panel.checkOutSuccessRate
                }
            }
        }

        BoardsView {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(parent.width, 320)
            Layout.preferredHeight: Layout.preferredWidth
            boards: root.panel.boards
        }

        Card {
            id: table

            spacing: 0

            Line {
                objectName: "headings"
                isHeader: true
                cells: root.headings
            }

            Repeater {
                model: root.panel.rows

                Line {
                    required property string targetSegmentName
                    required property string chanceCount
                    required property string successCount
                    required property string successRate
                    required property color color

                    objectName: "row"
                    mark: color
                    cells: [targetSegmentName, chanceCount, successCount, successRate]
                }
            }
        }
    }
}
