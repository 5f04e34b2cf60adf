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
    // With a second figure, the figures take more of the row, so that their headings fit.
    readonly property int targetShare: detailHeading !== "" ? 3 : 2
    readonly property int valueShare: detailHeading !== "" ? 2 : 1
    readonly property int detailShare: 2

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
        spacing: Theme.space8
        visible: root.valueHeading !== ""

        CaptionText {
            Layout.fillWidth: true
            Layout.preferredWidth: root.targetShare
            text: root.targetHeading
        }

        CaptionText {
            Layout.fillWidth: true
            Layout.preferredWidth: root.valueShare
            horizontalAlignment: Text.AlignRight
            text: root.valueHeading
        }

        CaptionText {
            Layout.fillWidth: true
            Layout.preferredWidth: root.detailShare
            horizontalAlignment: Text.AlignRight
            text: root.detailHeading
            visible: root.detailHeading !== ""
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
                anchors.leftMargin: Theme.space12
                anchors.rightMargin: Theme.space12
                spacing: Theme.space8

                BodyText {
                    id: targetText

                    objectName: "target"
                    Layout.fillWidth: true
                    Layout.preferredWidth: root.targetShare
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
                    Layout.fillWidth: true
                    Layout.preferredWidth: root.valueShare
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
                    Layout.fillWidth: true
                    Layout.preferredWidth: root.detailShare
                    horizontalAlignment: Text.AlignRight
                    singleLine: true
                    // A target without the second figure, such as the bull without a triple, leaves its place blank.
                    opacity: text !== "" ? 1 : 0
                    text: row.detail
                    color: row.ink
                    visible: root.detailHeading !== ""

                    Band {
                        label: detailText
                        color: row.chip
                    }
                }
            }
        }
    }
}
