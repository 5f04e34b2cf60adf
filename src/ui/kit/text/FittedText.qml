import QtQuick
import Kemu.Kit

// A centred label for a box of fixed size. A label that does not fit shrinks, down to the smallest text size,
// and takes a second line, which breaks only between words: the string tables join the characters of each
// Japanese and Chinese word, so those break between words too. A word too wide even then ends in an ellipsis.
BodyText {
    // A word that can't fit on any line ends the single line in an ellipsis.
    readonly property bool fitsWords: Theme.typeface.WidestWord(text, minimumPixelSize, weight) <= width

    wrapMode: Text.WordWrap
    maximumLineCount: fitsWords ? 2 : 1
    elide: Text.ElideRight
    fontSizeMode: Text.Fit
    minimumPixelSize: Theme.sizeFittedMinimum
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
