pragma ComponentBehavior: Bound

import QtQuick
import Kemu.Components
import Kemu.Screens.Customize

// The coin purchases. A drag that reaches the end asks for the next page when it is let go.
RecyclingList {
    id: root

    required property KemuCoinPurchaseHistoryScrollerController controller
    readonly property int itemHeight: 80
    readonly property int pullToLoadNextThreshold: 30
    property bool pullToLoadNext: false

    model: controller.rows
    onScrolledChanged: {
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
}
