import QtQuick
import Kemu.Kit
import Kemu.Screens.Customize

// The page opens in this item's rectangle, and closes when it is hidden.
Item {
    id: root

    required property WebView model
    // False for a screen that previews pictures alone.
    property alias hasPlayButton: poster.hasPlayButton

    implicitHeight: Math.round(width * 9 / 16)
    onVisibleChanged: {
        // A layout may hide it before it has its model.
        if (!visible && model) {
            model.CloseWebView();
        }
    }

    PreviewPoster {
        id: poster

        anchors.fill: parent
        visible: !browser.active
        preview: root.model
    }

    Rectangle {
        objectName: "webViewBackGround"
        anchors.fill: parent
        visible: browser.active
        color: Theme.card

        Loader {
            id: browser

            anchors.fill: parent
            active: String(root.model.page) !== ""
            // By address, so that Qt WebEngine is not loaded before a page is opened.
            Component.onCompleted: setSource("WebPage.qml", { preview: root.model })
        }

        IconButton {
            objectName: "webViewCloseButton"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: Theme.space8
            color: Theme.scrim
            iconName: "close"
            text: Strings.label.Close
            onClicked: root.model.CloseWebView()
        }
    }
}
