import QtQuick
import Kemu.Kit
import Kemu.Screens.PlayData

TargetAnalysisFrame {
    firstRateLabel: Strings.label.BullRate
    secondRateLabel: Strings.label.DoubleBull
}
