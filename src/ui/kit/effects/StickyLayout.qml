import QtQuick

// Lies below headers that stay in place, however their heights change.
Item {
    property list<Item> sticks
    // Takes all of the parent that the headers leave.
    property bool stretch: true

    y: Array.from(sticks).reduce((sum, stick) => sum + stick.height, 0)
    width: stretch ? parent.width : implicitWidth
    height: stretch ? parent.height - y : implicitHeight
}
