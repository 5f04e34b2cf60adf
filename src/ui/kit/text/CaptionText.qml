import QtQuick
import Kemu.Kit

BodyText {
    size: Theme.sizeCaption
    color: enabled ? Theme.textSecondary : Theme.textDisabled
}
