import QtQuick
import Kemu.Kit

BodyText {
    visible: text !== ""
    size: Theme.sizeCaption
    color: Theme.error
    Accessible.role: Accessible.AlertMessage
}
