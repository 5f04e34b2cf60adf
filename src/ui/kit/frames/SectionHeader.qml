import QtQuick
import Kemu.Kit

// Set `tappable` for a header that leads to the whole of its section.
ListRow {
    implicitHeight: Math.max(tappable ? Theme.touchTarget : 0, implicitContentHeight)
    horizontalPadding: 0
    verticalPadding: 0
    radius: Theme.radiusSmall
    tappable: false
    textSize: Theme.sizeTitle
    textWeight: Font.DemiBold
    Accessible.role: tappable ? Accessible.Button : Accessible.Heading
}
