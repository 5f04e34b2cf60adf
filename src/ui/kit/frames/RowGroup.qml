import QtQuick
import Kemu.Kit

// A card of ListRow children. Its padding keeps a pressed row clear of the rounded corners.
Card {
    horizontalPadding: 0
    verticalPadding: Theme.space8
    spacing: 0
}
