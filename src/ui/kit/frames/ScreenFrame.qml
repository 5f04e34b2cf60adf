import QtQuick
import Kemu.Kit

// An opaque page with a top bar. Its children lie in the area below the bar.
Rectangle {
    id: root

    default property alias content: body.data
    property alias title: bar.title
    property alias actions: bar.actions
    property bool hasTopBar: true
    property bool hasBack: true
    // For a screen that slides up over another: a cross in place of the arrow.
    property bool closes: false
    readonly property alias backButton: bar.backButton

    signal back

    anchors.fill: parent
    color: Theme.page

    FocusCatcher {
        anchors.fill: parent
    }

    Item {
        id: body

        anchors.fill: parent
        anchors.topMargin: root.hasTopBar ? bar.height : 0
    }

    TopBar {
        id: bar

        width: parent.width
        visible: root.hasTopBar
        backButton.visible: root.hasBack
        backButton.iconName: root.closes ? "close" : "arrow_back"
        backButton.text: root.closes ? Strings.label.Close : Strings.label.ui_Back
        onBack: root.back()
    }
}
