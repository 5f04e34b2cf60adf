import QtQuick
import Kemu.Kit
import Kemu.Navigation

// The root of a modal: the kit's frame with "Popup" and "PopDown".
ModalFrame {
    id: root

    // Opaque, because the animations fade it.
    backdrop.color: Qt.alpha(Theme.scrim, 1)
    backdrop.opacity: 0

    PopupAnimation {
        contents: root.box
        baseImage: root.backdrop
    }

    PopdownAnimation {
        contents: root.box
        baseImage: root.backdrop
    }
}
