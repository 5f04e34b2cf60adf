import QtQuick
import Kemu.Kit

// The one prominent way onward from a screen that has no form.
ListRow {
    implicitHeight: Math.max(Theme.rowHeightLarge, implicitContentHeight + topPadding + bottomPadding)
    horizontalPadding: Theme.space20
    color: enabled ? Theme.action : Theme.actionDisabled
    radius: Theme.radiusCard
    textColor: Theme.textOnAction
    iconColor: Theme.textOnAction
    textSize: Theme.sizeTitle
    textWeight: Font.DemiBold
}
