import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Kemu.Kit

// A column that scrolls when it is too long, and keeps the focused control in view.
Flickable {
    id: root

    default property alias content: column.data
    property alias spacing: column.spacing
    property real horizontalPadding: Theme.margin
    property real topPadding: Theme.space8
    property real bottomPadding: Theme.margin
    // Stretches a short column to the full height, for children with Layout.fillHeight.
    property bool fillHeight: false
    readonly property Item focusedItem: Window.activeFocusItem

    function scrollToTop() {
        cancelFlick();
        contentY = 0;
    }

    function revealFocusedItem() {
        let child = focusedItem;
        while (child && child.parent !== column) {
            child = child.parent;
        }
        // A button that is being tapped must not move from under the finger.
        if (!child || (focusedItem instanceof T.AbstractButton && !focusedItem.visualFocus)) {
            return;
        }
        const top = focusedItem.mapToItem(contentItem, 0, 0).y - Theme.space32;
        const bottom = top + focusedItem.height + 2 * Theme.space32;
        const wanted = Math.min(top, Math.max(contentY, bottom - height));
        contentY = Math.max(0, Math.min(wanted, contentHeight - height));
    }

    implicitHeight: column.implicitHeight + topPadding + bottomPadding
    contentWidth: width
    contentHeight: column.height + topPadding + bottomPadding
    flickableDirection: Flickable.AutoFlickIfNeeded
    boundsBehavior: Flickable.DragOverBounds
    clip: true
    T.ScrollIndicator.vertical: ScrollHint {}
    onFocusedItemChanged: revealFocusedItem()
    onHeightChanged: revealFocusedItem()

    FocusCatcher {
        width: root.width
        height: Math.max(root.height, root.contentHeight)
    }

    ColumnLayout {
        id: column

        x: root.horizontalPadding
        y: root.topPadding
        width: root.width - 2 * root.horizontalPadding
        height: root.fillHeight ? Math.max(implicitHeight, root.height - root.topPadding - root.bottomPadding) : implicitHeight
        spacing: Theme.space12
    }
}
