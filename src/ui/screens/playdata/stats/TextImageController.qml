import QtQuick

// Sizes a highlight to the text that it belongs to, once, when both are there: `lengthFactor` times the
// text's width, placed from the text's left edge moved by `offset`.
QtObject {
    id: root

    required property Text parentText
    required property Item childImage
    property real offset: -10
    property real lengthFactor: 2

    Component.onCompleted: {
        const width = root.parentText.implicitWidth * root.lengthFactor;
        root.childImage.x = root.parentText.x + root.offset;
        root.childImage.width = width;
    }
}
