import QtQuick
import Kemu.Kit
import Kemu.Navigation

// The root of a modal: the kit's frame with "Popup" and "PopDown".
ModalFrame {
    id: root

    readonly property alias opening: opening
    readonly property alias closing: closing

    // Opaque, because the animations fade it.
    backdrop.color: Qt.alpha(Theme.scrim, 1)
    backdrop.opacity: 0

    PopupAnimation {
        id: opening

        contents: root.box
        baseImage: root.backdrop
    }

    PopdownAnimation {
        id: closing

        contents: root.box
        baseImage: root.backdrop
    }
}
