import QtQuick
import QtQuick.Layouts
import Kemu.Kit

EmptyState {
    id: root

    property alias canRetry: retryButton.visible

    signal retry

    iconName: "cloud_off"
    text: Strings.message.ui_LoadFailed

    SecondaryButton {
        id: retryButton

        objectName: "buttonRetry"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.space8
        compact: true
        iconName: "refresh"
        text: Strings.label.Retry
        onClicked: root.retry()
    }
}
