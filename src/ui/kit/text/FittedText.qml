import QtQuick
import Kemu.Kit

// A centred label for a box of fixed size. It shrinks until it fits, and breaks inside a word only when
// that word is too wide even at the smallest size.
BodyText {
    readonly property real widestWord: Theme.typeface.WidestWord(text, minimumPixelSize, weight)

    wrapMode: widestWord > width ? Text.Wrap : Text.WordWrap
    fontSizeMode: Text.Fit
    minimumPixelSize: Theme.sizeFittedMinimum
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
