pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kemu.Kit

// Opens one of the three screens of the sign-up: how far along it is, and what it asks for.
Column {
    id: root

    // From 1.
    required property int step
    property alias text: heading.text
    property alias detail: explanation.text

    Layout.fillWidth: true
    spacing: Theme.space8

    RowLayout {
        width: parent.width
        spacing: Theme.space8

        Repeater {
            model: 3

            Rectangle {
                required property int index

                Layout.fillWidth: true
                implicitHeight: Theme.space4
                radius: height / 2
                color: index < root.step ? Theme.action : Theme.line
            }
        }
    }

    HeadingText {
        id: heading

        width: parent.width
        topPadding: Theme.space16
    }

    BodyText {
        id: explanation

        width: parent.width
        color: Theme.textSecondary
    }
}
