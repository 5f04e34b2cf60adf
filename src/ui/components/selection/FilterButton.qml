import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit

// Shows the choice of a filter: beside its flag if it is a country, else in the middle.
TapArea {
    id: root

    property countryValue country

    Layout.fillWidth: true
    leftPadding: Theme.space12
    rightPadding: Theme.space8
    color: enabled ? Theme.fill : Theme.fillDisabled
    Accessible.role: Accessible.ComboBox

    contentItem: RowLayout {
        spacing: Theme.space8

        CountryFlag {
            objectName: "flag"
            visible: root.country.valid
            country: root.country
            size: Theme.iconSizeSmall
        }

        BodyText {
            text: root.text
            size: Theme.sizeCaption
            weight: Font.DemiBold
            singleLine: true
            horizontalAlignment: root.country.valid ? Text.AlignLeft : Text.AlignHCenter
            Accessible.ignored: true
        }

        Icon {
            name: "expand_more"
            size: Theme.iconSizeSmall
            color: root.enabled ? Theme.textSecondary : Theme.textDisabled
        }
    }
}
