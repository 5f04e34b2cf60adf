import QtQuick
import Kemu.Kit

BodyText {
    size: Theme.sizeTitle
    weight: Font.DemiBold
}
