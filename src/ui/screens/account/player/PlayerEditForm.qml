import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit

// A player's icon, flag and nick name as inputs, above a row that names the flag's country.
ColumnLayout {
    id: root

    required property PlayerItemInPlayerEditModel model
    property alias showsMask: item.showsMask

    signal flagClicked

    spacing: Theme.space12

    PlayerItemInPlayerEdit {
        id: item

        Layout.topMargin: Theme.space24
        model: root.model
        iconSize: Theme.portraitSize
    }

    RowGroup {
        ListRow {
            objectName: "buttonFlag"
            text: Strings.label.ChangeFlag
            detail: root.model.country.name
            onClicked: root.flagClicked()
        }
    }
}
