import QtQuick
import Kemu.Kit

FilledButton {
    property bool destructive: false

    color: enabled ? Theme.fill : Theme.fillDisabled
    textColor: !enabled ? Theme.textDisabled : destructive ? Theme.error : Theme.textPrimary
}
