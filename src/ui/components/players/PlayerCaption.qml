import QtQuick
import QtQuick.Layouts
import Kemu.Kit

// A line beneath a player's icon. However long it is, it does not widen the cell.
BodyText {
    Layout.preferredWidth: Theme.avatarSizeMedium
    size: Theme.sizeCaption
    singleLine: true
    horizontalAlignment: Text.AlignHCenter
    Accessible.ignored: true
}
