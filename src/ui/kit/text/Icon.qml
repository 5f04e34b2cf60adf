import QtQuick
import Kemu.Kit

Text {
    // A name of the icon font, such as "arrow_back". An unknown one is warned about and draws nothing.
    property string name
    property int size: Theme.iconSize

    text: Theme.IconText(name)
    color: enabled ? Theme.textPrimary : Theme.textDisabled
    font.family: Theme.iconFamily
    font.pixelSize: size
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
