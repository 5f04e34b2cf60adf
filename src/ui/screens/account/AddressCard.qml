import QtQuick
import Kemu.Kit

// An e-mail address, whole however long it is, beneath what it is the address of. It breaks only after its "@":
// a mailbox or a domain too wide for a line shrinks until it fits one, and only one too wide even at the
// smallest size breaks within itself.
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
        size: Theme.typeface.AddressSize(root.address, width, Theme.sizeTitle, Theme.sizeFittedMinimum, weight)
        weight: Font.DemiBold
        Accessible.name: root.address
    }
}
