import QtQuick

// Lies behind a page's controls. A tap that none of them takes, one on a disabled button included,
// ends the editing of the focused field.
MouseArea {
    onClicked: forceActiveFocus()
}
