import Kemu.Components

FilterButton {
    required property RankSelectButtonModel model

    text: model.label
    onClicked: model.Click()
}
