import QtQuick
import Kemu.Components

// The view of a `ScrollerController`. The delegate takes its height from the role `itemHeight`.
//
// The list knows the heights only of the rows it has made, and guesses the others from them: with rows of very
// different heights its own idea of where the content lies can be far off. Every position that it is sent to is
// therefore taken from the controller's heights and reached through a row that the list has made.
RecyclingList {
    id: root

    required property ScrollerControllerBase controller
    readonly property int jumpDuration: 500
    // Where the view's top stands below the start of the content, as the controller counts it: moved only by the
    // animated jump.
    property real jumpOffset: 0

    function report() {
        controller.Scrolled(offset(), controller.ContentSize(), Qt.size(width, height));
    }

    function rowStart(dataIndex: int): real {
        return controller.leadingLoadingHeight + controller.RowStart(dataIndex);
    }

    // Where the view's top stands below the start of the content: negative while it is pulled past its start.
    function offset(): real {
        for (const dataIndex of [indexAt(width / 2, contentY), 0, count - 1]) {
            const item = dataIndex >= 0 ? itemAtIndex(dataIndex) : null;
            if (item) {
                return rowStart(dataIndex) + contentY - item.y;
            }
        }
        return contentY - originY;
    }

    function furthest(): real {
        return Math.max(0, controller.ContentSize() - height);
    }

    function place(at: real) {
        jump.stop();
        moveTo(at);
    }

    function moveTo(at: real) {
        forceLayout();
        const target = Math.max(0, Math.min(at, furthest()));
        if (count === 0) {
            contentY = originY + target;
            return;
        }
        const dataIndex = controller.RowAt(target - controller.leadingLoadingHeight);
        positionViewAtIndex(dataIndex, ListView.Beginning);
        const item = itemAtIndex(dataIndex);
        if (item) {
            contentY = item.y + target - rowStart(dataIndex);
        }
    }

    // A change of rows while the view stood outside them leaves it where they were last seen.
    function keepRowsInView() {
        if (count === 0 || dragging || flicking || jump.running) {
            return;
        }
        for (const y of [contentY, contentY + height / 2, contentY + height - 1]) {
            if (indexAt(width / 2, y) >= 0) {
                return;
            }
        }
        place(controller.CurrentScrollPosition());
    }

    model: controller.rows
    flickableDirection: Flickable.VerticalFlick
    onContentYChanged: report()
    onWidthChanged: report()
    onHeightChanged: report()
    onCountChanged: Qt.callLater(keepRowsInView) // qmllint disable type
    onJumpOffsetChanged: moveTo(jumpOffset)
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
        property: "jumpOffset"
        duration: root.jumpDuration
        easing.type: Easing.InOutSine
    }

    Connections {
        function onRedrawn(position: real) {
            root.forceLayout();
            root.place(position * root.furthest());
        }

        function onRedrawnInPlace(offset: real) {
            root.place(offset);
        }

        function onJumpRequested(dataIndex: int, withAnimation: bool, atEnd: bool) {
            const start = root.rowStart(dataIndex);
            const wanted = atEnd ? start + root.controller.GetCellViewSize(dataIndex) - root.height : start;
            const to = Math.max(0, Math.min(wanted, root.furthest()));
            if (!withAnimation) {
                root.place(to);
                return;
            }
            const from = root.offset();
            jump.stop();
            jump.from = from;
            jump.to = to;
            jump.start();
        }

        target: root.controller
    }

    component LoadingRow: LoadingListItem {
        width: ListView.view.width
        height: 0
        visible: height > 0
    }
}
