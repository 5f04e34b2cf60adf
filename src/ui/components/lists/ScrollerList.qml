import QtQuick
import Kemu.Components

// The view of a `ScrollerController`. The delegate takes its height from the role `itemHeight`.
RecyclingList {
    id: root

    required property ScrollerControllerBase controller
    readonly property int jumpDuration: 500

    function report() {
        controller.Scrolled(scrolled, contentHeight, Qt.size(width, height));
    }

    function place(offset: real) {
        jump.stop();
        forceLayout();
        contentY = originY + Math.max(0, Math.min(offset, contentHeight - height));
    }

    model: controller.rows
    flickableDirection: Flickable.VerticalFlick
    onScrolledChanged: report()
    onWidthChanged: report()
    onHeightChanged: report()
    onDragStarted: {
        jump.stop();
        controller.OnBeginDrag();
    }
    onDragEnded: controller.OnEndDrag()

    header: LoadingRow {}
    footer: LoadingRow {}

    Binding {
        target: root.headerItem
        property: "height"
        value: root.controller.leadingLoadingHeight
    }

    Binding {
        target: root.footerItem
        property: "height"
        value: root.controller.trailingLoadingHeight
    }

    NumberAnimation {
        id: jump

        target: root
        property: "contentY"
        duration: root.jumpDuration
        easing.type: Easing.InOutSine
    }

    Connections {
        function onRedrawn(position: real) {
            root.forceLayout();
            root.place(position * (root.contentHeight - root.height));
        }

        function onRedrawnInPlace(offset: real) {
            root.place(offset);
        }

        function onJumpRequested(dataIndex: int, withAnimation: bool, atEnd: bool) {
            const from = root.scrolled;
            jump.stop();
            root.positionViewAtIndex(dataIndex, atEnd ? ListView.End : ListView.Beginning);
            if (withAnimation) {
                jump.from = root.originY + from;
                jump.to = root.contentY;
                root.contentY = jump.from;
                jump.start();
            }
        }

        target: root.controller
    }

    component LoadingRow: LoadingListItem {
        width: ListView.view.width
        height: 0
        visible: height > 0
    }
}
