import Kemu.Components
import Kemu.Kit

SecondaryButton {
    required property RankItemButtonModel model

    text: model.label
    compact: true
    onClicked: model.Click()
}
