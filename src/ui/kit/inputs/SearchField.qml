import QtQuick
import Kemu.Kit

LineInput {
    id: root

    // The clear button emptied the field; `textEdited` comes first.
    signal cleared

    implicitHeight: Theme.touchTarget
    leftPadding: Theme.touchTarget
    rightPadding: Theme.touchTarget
    inputMethodHints: Qt.ImhNoAutoUppercase
    EnterKey.type: Qt.EnterKeySearch
    Accessible.searchEdit: true

    Icon {
        x: Theme.space12
        height: parent.height
        name: "search"
        color: root.enabled ? Theme.textSecondary : Theme.textDisabled
    }

    IconButton {
        objectName: "buttonClear"
        anchors.right: parent.right
        visible: root.length > 0
        focusPolicy: Qt.NoFocus
        text: Strings.label.ui_ClearText
        iconName: "cancel"
        iconSize: Theme.iconSizeSmall
        iconColor: Theme.textSecondary
        onClicked: {
            // Removing counts as the player's edit, and unlike an assignment keeps a binding of `text`.
            root.remove(0, root.length);
            root.cleared();
        }
    }
}
