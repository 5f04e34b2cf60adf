pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kemu.Kit

// A card of shaded rows: a target, its figure and an optional second figure, under their headings.
Card {
    id: root

    required property var model
    property string title
    property string targetHeading
    property string valueHeading
    property string detailHeading
    property string rowName: "cell"
    readonly property bool hasDetail: detailHeading !== ""
    // The headings and the rows share one set of columns: a row's texts are inset by its padding, and so are
    // the headings above them. With a second figure, the figures take more of the row, so that their headings fit.
    // A figure's column is never narrower than the widest word of its heading, which breaks only between words;
    // the target column gives up that room, as its names are short.
    readonly property real cellPadding: Theme.space12
    readonly property real gap: Theme.space8
    readonly property real columnsWidth: width - 2 * horizontalPadding - 2 * cellPadding - (hasDetail ? 2 : 1) * gap
    readonly property real shareWidth: columnsWidth / (hasDetail ? 3 + 2 + 2 : 2 + 1)
    readonly property real valueWidth: Math.max(shareWidth * (hasDetail ? 2 : 1), widestWord(valueHeading))
    readonly property real detailWidth: hasDetail ? Math.max(shareWidth * 2, widestWord(detailHeading)) : 0
    readonly property real targetWidth: columnsWidth - valueWidth - detailWidth

    function widestWord(heading: string): real {
        return Math.ceil(Theme.typeface.WidestWord(heading, Theme.sizeCaption, Font.Normal));
    }

    spacing: Theme.space4

    // Keeps a highlight readable where the row's shade is too close to it: a band under the text alone, so
    // that the row keeps its shade and the scale reads from the brightest row down.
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

    TitleText {
        text: root.title
        visible: text !== ""
    }

    RowLayout {
        objectName: "headings"
        Layout.leftMargin: root.cellPadding
        Layout.rightMargin: root.cellPadding
        spacing: root.gap
        visible: root.valueHeading !== ""

        CaptionText {
            objectName: "targetHeading"
            Layout.fillWidth: false
            Layout.preferredWidth: root.targetWidth
            Layout.alignment: Qt.AlignBottom
            wrapMode: Text.WordWrap
            text: root.targetHeading
        }

        CaptionText {
            objectName: "valueHeading"
            Layout.fillWidth: false
            Layout.preferredWidth: root.valueWidth
            Layout.alignment: Qt.AlignBottom
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.WordWrap
            text: root.valueHeading
        }

        CaptionText {
            objectName: "detailHeading"
            Layout.fillWidth: false
            Layout.preferredWidth: root.detailWidth
            Layout.alignment: Qt.AlignBottom
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.WordWrap
            text: root.detailHeading
            visible: root.hasDetail
        }
    }

    Repeater {
        model: root.model

        Rectangle {
            id: row

            required property string target
            required property string value
            required property string detail
            required property color background
            required property color ink
            required property bool shown
            required property bool highlighted
            required property color chip

            objectName: root.rowName
            Layout.fillWidth: true
            implicitHeight: Theme.rowHeight
            radius: Theme.radiusSmall
            color: background
            visible: shown

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: root.cellPadding
                anchors.rightMargin: root.cellPadding
                spacing: root.gap

                BodyText {
                    id: targetText

                    objectName: "target"
                    Layout.fillWidth: false
                    Layout.preferredWidth: root.targetWidth
                    singleLine: true
                    weight: row.highlighted ? Font.Bold : Font.Normal
                    text: row.target
                    color: row.ink

                    Band {
                        label: targetText
                        color: row.chip
                    }
                }

                BodyText {
                    id: valueText

                    objectName: "value"
                    Layout.fillWidth: false
                    Layout.preferredWidth: root.valueWidth
                    horizontalAlignment: Text.AlignRight
                    singleLine: true
                    weight: row.highlighted ? Font.Bold : Font.DemiBold
                    text: row.value
                    color: row.ink

                    Band {
                        label: valueText
                        color: row.chip
                    }
                }

                BodyText {
                    id: detailText

                    objectName: "detail"
                    Layout.fillWidth: false
                    Layout.preferredWidth: root.detailWidth
                    horizontalAlignment: Text.AlignRight
                    singleLine: true
                    // A target without the second figure, such as the bull without a triple, leaves its place blank.
                    opacity: text !== "" ? 1 : 0
                    text: row.detail
                    color: row.ink
                    visible: root.hasDetail

                    Band {
                        label: detailText
                        color: row.chip
                    }
                }
            }
        }
    }
}
