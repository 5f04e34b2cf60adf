import QtQuick
import QtQuick.Layouts
import Kemu.Kit

// One row of the comparison: the title, both values, and two bars that fill from the middle outwards.
ColumnLayout {
    id: root

    property string title
    property string leftValue
    property string rightValue
    property real leftRatio
    property real rightRatio
    property bool isLeftWinColor
    property bool isRightWinColor
    property color winColor: Theme.action
    property color loseColor: Theme.textDisabled

    spacing: Theme.space4

    // The figures stand at the ends over the bars, so that the bars have the row's width.
    RowLayout {
        spacing: Theme.space8

        BodyText {
            objectName: "leftvalue"
            Layout.preferredWidth: 1
            text: root.leftValue
            weight: Font.DemiBold
            singleLine: true
        }

        CaptionText {
            objectName: "title"
            Layout.fillWidth: false
            horizontalAlignment: Text.AlignHCenter
            text: root.title
            singleLine: true
        }

        BodyText {
            objectName: "rightvalue"
            Layout.preferredWidth: 1
            horizontalAlignment: Text.AlignRight
            text: root.rightValue
            weight: Font.DemiBold
            singleLine: true
        }
    }

    RowLayout {
        spacing: Theme.space4

        Bar {
            objectName: "leftbar"
            ratio: root.leftRatio
            barColor: root.isLeftWinColor ? root.winColor : root.loseColor
            fromRight: true
        }

        Bar {
            objectName: "rightbar"
            ratio: root.rightRatio
            barColor: root.isRightWinColor ? root.winColor : root.loseColor
        }
    }

    // Fills from empty whenever its ratio is set, in five seconds for a full bar.
    component Bar: MeterBar {
        id: bar

        property real ratio

        Layout.preferredWidth: 1
        onRatioChanged: fill.restart()
        Component.onCompleted: fill.restart()

        NumberAnimation {
            id: fill

            target: bar
            property: "value"
            from: 0
            to: bar.ratio
            duration: bar.ratio * 5000
            easing.type: Easing.OutExpo
        }
    }
}
