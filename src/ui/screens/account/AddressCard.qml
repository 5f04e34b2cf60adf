import QtQuick
import Kemu.Kit

// An e-mail address, whole however long it is, beneath what it is the address of.
Card {
    property alias label: caption.text
    property alias address: body.text

    spacing: Theme.space4

    CaptionText {
        id: caption
    }

    BodyText {
        id: body

        objectName: "address"
        size: Theme.sizeTitle
        weight: Font.DemiBold
    }
}
