import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit

// The player being edited: the icon above the flag and the nick name.
ColumnLayout {
    id: root

    required property PlayerItemInPlayerEditModel model
    property alias iconSize: iconButton.size
    property alias showsMask: iconButton.showsMask
    readonly property alias nameInput: nameInput

    spacing: Theme.space24

    PlayerItemInCreatePlayer {
        id: iconButton

        objectName: "buttonEditIcon"
        Layout.alignment: Qt.AlignHCenter
        model: root.model
        onClicked: root.model.ClickIcon()
    }

    RowLayout {
        spacing: Theme.space8

        TapArea {
            objectName: "countryFlag"
            implicitWidth: Theme.avatarSizeMedium
            implicitHeight: Theme.controlHeight
            text: Strings.label.CountryTitle
            color: Theme.fill
            onClicked: root.model.ClickFlag()

            CountryFlag {
                anchors.centerIn: parent
                country: root.model.country
            }
        }

        LineInput {
            id: nameInput

            objectName: "inputFieldName"
            Layout.fillWidth: true
            text: root.model.inputName
            placeholderText: Strings.label.ui_NickName
            Accessible.name: placeholderText
            onTextEdited: root.model.EditName(text)
            onEditingFinished: root.model.EndEditName()
        }
    }
}
