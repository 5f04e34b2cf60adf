import QtQuick

// Always as large as another item, which need not be its parent or sibling as anchors would demand.
Item {
    required property Item source

    implicitWidth: source.width
    implicitHeight: source.height
}
