import QtQuick
import QtQuick.Layouts
import Kemu.Kit
import Kemu.Navigation

// What a load has while it has no content to show: the spinner, the empty notice, or the failed notice with its
// retry. It draws nothing once the content is ready, so it can lie over the content's area. A `compact` one is a
// single tappable row, for a strip or a section of a screen; a tap on its empty row raises `emptyClicked`.
Item {
    id: root

    required property LoadStatus load
    property string emptyIcon: "inbox"
    property string emptyText
    property string emptyDetail
    property string failedText: Strings.message.ui_LoadFailed
    property bool canRetry: true
    property bool compact: false
    // False where the content area shows its own placeholders while it loads.
    property bool showsLoading: true
    readonly property int current: load.state

    signal retry
    signal emptyClicked

    Layout.fillWidth: true
    visible: current === LoadState.Empty || current === LoadState.Failed
             || (current === LoadState.Loading && showsLoading)
    implicitHeight: compact ? row.implicitHeight
                    : current === LoadState.Loading ? Theme.rowHeightLarge + 2 * Theme.space24
                    : current === LoadState.Empty ? empty.implicitHeight : failed.implicitHeight

    // Each notice is built only while it shows: most screens never show most of them.
    // Qt 6.4 cannot bind what a Loader makes to the ids around it.
    // qmllint disable unqualified
    // A bare ring, as every screen of a list opens with it. It turns where the icons of the two notices stand,
    // as the icon of a notice without texts would: its circle resting on the middle, with the notice's padding
    // above it at least.
    Loader {
        readonly property real iconCentre: Math.max(Theme.space24 + Theme.rowHeightLarge / 2,
                                                    (root.height - Theme.rowHeightLarge) / 2)

        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round((root.compact ? root.height / 2 : iconCentre) - height / 2)
        active: root.current === LoadState.Loading && root.showsLoading

        sourceComponent: LoadingSpinner {
            objectName: "loadingState"
            size: root.compact ? Theme.iconSizeLarge : Theme.touchTarget
        }
    }

    Loader {
        id: empty

        anchors.fill: parent
        active: !root.compact && root.current === LoadState.Empty

        sourceComponent: EmptyState {
            objectName: "emptyState"
            iconName: root.emptyIcon
            text: root.emptyText
            detail: root.emptyDetail
        }
    }

    Loader {
        id: failed

        anchors.fill: parent
        active: !root.compact && root.current === LoadState.Failed

        sourceComponent: FailedState {
            objectName: "failedState"
            text: root.failedText
            canRetry: root.canRetry
            onRetry: root.retry()
        }
    }

    // A compact view is as tall as its row, whatever it shows.
    Loader {
        id: row

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        active: root.compact

        sourceComponent: ListRow {
            readonly property bool failing: root.current === LoadState.Failed

            objectName: failing ? "failedState" : "emptyState"
            visible: failing || root.current === LoadState.Empty
            color: Theme.card
            radius: Theme.radiusCard
            iconName: failing ? "refresh" : root.emptyIcon
            text: failing ? root.failedText : root.emptyText
            detail: failing ? (root.canRetry ? Strings.label.Retry : "") : root.emptyDetail
            textWeight: Font.DemiBold
            tappable: failing ? root.canRetry : true
            chevron: !failing
            onClicked: failing ? root.retry() : root.emptyClicked()
        }
    }
}
