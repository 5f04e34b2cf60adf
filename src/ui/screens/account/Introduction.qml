import QtQuick
import QtQuick.Layouts
import Kemu.Kit

// Opens a form: an emblem beside what the form asks for.
RowLayout {
    id: root

    property alias iconName: emblem.name
    property alias iconColor: emblem.color
    property alias text: explanation.text

    Layout.topMargin: Theme.space8
    spacing: Theme.space16

    Rectangle {
        implicitWidth: Theme.rowHeight
        implicitHeight: Theme.rowHeight
        radius: height / 2
        color: Theme.card

        Icon {
            id: emblem

            anchors.centerIn: parent
            color: Theme.link
        }
    }

    BodyText {
        id: explanation

        color: Theme.textSecondary
    }
}
