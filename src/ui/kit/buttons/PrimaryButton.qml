import QtQuick
import Kemu.Kit

FilledButton {
    color: enabled ? Theme.action : Theme.actionDisabled
    textColor: enabled ? Theme.textOnAction : Theme.textSecondary
}
