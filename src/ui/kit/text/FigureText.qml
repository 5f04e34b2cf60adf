import QtQuick
import QtQuick.Layouts
import Kemu.Kit

// A number. It never wraps: where room is short it shrinks.
BodyText {
    Layout.fillWidth: false
    size: Theme.sizeHeading
    weight: Font.Bold
    wrapMode: Text.NoWrap
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Theme.sizeSmall
    verticalAlignment: Text.AlignVCenter
}
