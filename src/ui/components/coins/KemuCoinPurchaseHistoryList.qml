import QtQuick
import QtQuick.Templates as T
import Kemu.Components
import Kemu.Kit

// The coin purchases. A drag that reaches the end asks for the next page when it is let go.
ListView {
    id: root

    required property KemuCoinPurchaseHistoryScrollerController controller
    readonly property int itemHeight: 80
    readonly property int pullToLoadNextThreshold: 30
    property bool pullToLoadNext: false

    model: controller.rows
    clip: true
    reuseItems: true
    T.ScrollIndicator.vertical: ScrollHint {}
    onContentYChanged: {
        const scrolled = contentY - originY;
        const atEnd = scrolled > 0 && scrolled >= contentHeight - height;
        if (dragging && atEnd && scrolled + contentHeight >= itemHeight + pullToLoadNextThreshold) {
            pullToLoadNext = true;
        }
    }
    onDragEnded: {
        if (pullToLoadNext) {
            pullToLoadNext = false;
            controller.LoadNext();
        }
    }

    delegate: KemuCoinPurchaseHistoryItem {
        objectName: "purchase"
        width: root.width
        height: root.itemHeight
    }

    Connections {
        function onReloaded() {
            root.positionViewAtBeginning();
        }

        target: root.controller
    }
}
