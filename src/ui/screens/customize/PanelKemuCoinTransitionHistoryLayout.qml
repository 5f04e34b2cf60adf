import QtQuick
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Customize

ScreenLayout {
    id: root

    required property PanelKemuCoinTransitionHistory panel

    title: Strings.label.PurchaseHistory
    closes: true
    onBack: root.panel.OnSwipeDown()

    KemuCoinPurchaseHistoryList {
        objectName: "scroller"
        anchors.fill: parent
        controller: root.panel.scroller
    }

    LoadStateView {
        anchors.fill: parent
        load: root.panel.load
        // The loading indicator covers the screen while it loads.
        showsLoading: false
        emptyIcon: "receipt_long"
        emptyText: Strings.message.ui_NoCoinPurchases
        onRetry: root.panel.Reload()
    }
}
