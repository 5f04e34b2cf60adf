import Kemu.Components

FilterButton {
    required property CountrySelectButtonModel model

    text: model.label
    country: model.country
    onClicked: model.Click()
}
