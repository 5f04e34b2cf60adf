import QtQuick
import Kemu.Kit

// Stands at the end of a list at which rows are being loaded.
Item {
    objectName: "loadingListItem"
    implicitWidth: Theme.controlHeight
    implicitHeight: Theme.controlHeight

    LoadingSpinner {
        anchors.centerIn: parent
        size: Theme.iconSize
        color: Theme.textSecondary
    }
}
