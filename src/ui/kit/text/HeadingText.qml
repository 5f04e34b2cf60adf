import QtQuick
import Kemu.Kit

BodyText {
    size: Theme.sizeHeading
    weight: Font.Bold
    Accessible.role: Accessible.Heading
}
