import QtQuick
import Kemu.Kit

// Looks like an input and opens a choice. With a `model` it runs that model's selection and shows the
// result; without one, set `text` and handle `clicked`.
ListRow {
    id: root

    property SelectButtonModel model

    implicitHeight: Math.max(Theme.controlHeight, implicitContentHeight + topPadding + bottomPadding)
    rightPadding: Theme.space12
    color: enabled ? Theme.fill : Theme.fillDisabled
    radius: Theme.radiusInput
    text: model ? model.text : ""
    chevron: false
    Accessible.role: Accessible.ComboBox
    onClicked: model?.Click()

    trailing: Icon {
        name: "expand_more"
        color: root.enabled ? Theme.textSecondary : Theme.textDisabled
    }
}
