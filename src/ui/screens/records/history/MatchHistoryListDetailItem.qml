pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kemu.Kit

// One match of an open day: the two sides, who won, and the game in the middle.
TapArea {
    id: root

    property string leftNames
    property string rightNames
    property list<string> leftNameLines
    property list<string> rightNameLines
    property bool isLeftWinner
    property string leftResult
    property string rightResult
    property string target

    Layout.fillWidth: true
    implicitHeight: Math.max(Theme.rowHeightLarge, implicitContentHeight + topPadding + bottomPadding)
    color: Theme.fill
    radius: Theme.radiusInput
    padding: Theme.space12
    text: leftNames + " " + target + " " + rightNames

    contentItem: RowLayout {
        spacing: Theme.space8

        Side {
            names: root.leftNames
            nameLines: root.leftNameLines
            result: root.leftResult
            wins: root.isLeftWinner
            alignment: Text.AlignLeft
        }

        TitleText {
            objectName: "txtTarget"
            Layout.fillWidth: false
            Layout.preferredWidth: Theme.touchTarget * 1.5
            horizontalAlignment: Text.AlignHCenter
            text: root.target
            singleLine: true
        }

        Side {
            names: root.rightNames
            nameLines: root.rightNameLines
            result: root.rightResult
            wins: !root.isLeftWinner
            alignment: Text.AlignRight
        }
    }

    component Side: ColumnLayout {
        id: side

        property string names
        property list<string> nameLines
        property string result
        property bool wins
        property int alignment

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: Theme.space2

        // The winner's result is a tag in the action colour, which as text would not read on the row.
        Badge {
            objectName: "tagWin"
            Layout.alignment: parent.alignment === Text.AlignRight ? Qt.AlignRight : Qt.AlignLeft
            text: parent.result
            visible: parent.wins && text !== ""
        }

        CaptionText {
            objectName: "txtWinLose"
            horizontalAlignment: parent.alignment
            text: parent.result
            // As tall as the winner's tag, so that both sides' names line up.
            Layout.minimumHeight: Theme.space20
            verticalAlignment: Text.AlignVCenter
            color: Theme.textSecondary
            weight: Font.DemiBold
            visible: !parent.wins
        }

        // A name a line, so that one player never reads as two; a long name ends in an ellipsis.
        ColumnLayout {
            objectName: "txtNames"
            spacing: 0
            Accessible.role: Accessible.StaticText
            Accessible.name: side.names

            Repeater {
                model: side.nameLines

                BodyText {
                    required property string modelData

                    objectName: "historyPlayerName"
                    horizontalAlignment: side.alignment
                    text: modelData
                    singleLine: true
                }
            }
        }
    }
}
