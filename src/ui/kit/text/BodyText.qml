import QtQuick
import QtQuick.Layouts
import Kemu.Kit

// The base of every text style: plain text that wraps rather than clips.
Text {
    property int size: Theme.sizeBody
    property int weight: Font.Normal
    // For what players write themselves, such as names: one line that ends in an ellipsis.
    property bool singleLine: false

    Layout.fillWidth: true
    color: enabled ? Theme.textPrimary : Theme.textDisabled
    font: Theme.typeface.Font(size, weight)
    textFormat: Text.PlainText
    wrapMode: singleLine ? Text.NoWrap : Text.Wrap
    elide: singleLine ? Text.ElideRight : Text.ElideNone
    maximumLineCount: singleLine ? 1 : undefined
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
