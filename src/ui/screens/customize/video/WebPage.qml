import QtQuick
import QtWebEngine
import Kemu.Kit
import Kemu.Screens.Customize

// A browser that leaves nothing behind. Only a Loader may name this file.
WebEngineView {
    id: root

    required property WebView preview

    objectName: "webPage"
    backgroundColor: Theme.card
    profile: WebEngineProfile {
        offTheRecord: true
    }
    // The player has just pressed play.
    settings.playbackRequiresUserGesture: false
    settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes
    Component.onCompleted: url = preview.page
    onNewWindowRequested: request => {
        if (request.userInitiated) {
            url = request.requestedUrl;
        }
    }
    // A page's console is no part of the app's log.
    onJavaScriptConsoleMessage: {}
}
