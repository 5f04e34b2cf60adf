import QtQuick

// Reports each change of an item's position or size.
QtObject {
    id: root

    required property Item target
    readonly property rect rect: Qt.rect(target.x, target.y, target.width, target.height)

    signal sizeChanged(rect rect)

    Component.onCompleted: rectChanged.connect(() => root.sizeChanged(root.rect))
}
