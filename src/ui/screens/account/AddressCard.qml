import QtQuick
import Kemu.Kit

// An e-mail address, whole however long it is, beneath what it is the address of.
Card {
    id: root

    property alias label: caption.text
    property string address

    spacing: Theme.space4

    CaptionText {
        id: caption
    }

    BodyText {
        id: body

        objectName: "address"
        text: Theme.typeface.BreakableAddress(root.address)
        size: Theme.sizeTitle
        weight: Font.DemiBold
        Accessible.name: root.address
    }
}
