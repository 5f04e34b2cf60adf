import QtQuick
import Kemu.Kit

// A centred label for a box of fixed size. It shrinks until it fits, and breaks inside a word only when
// that word is too wide even at the smallest size. A label of one word, as Japanese and Chinese ones are,
// shrinks rather than wrap: their lines may otherwise break between any two characters.
BodyText {
    readonly property real widestWord: Theme.typeface.WidestWord(text, minimumPixelSize, weight)
    readonly property bool isOneWord: !text.trim().includes(" ")

    wrapMode: widestWord > width ? Text.Wrap : isOneWord ? Text.NoWrap : Text.WordWrap
    fontSizeMode: Text.Fit
    minimumPixelSize: Theme.sizeFittedMinimum
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
