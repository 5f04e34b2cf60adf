import QtQuick
import Kemu.Kit

// Where an analysis says that it has nothing to show or could not load: in the middle of the screen, in the
// same place on every analysis. What stays on show above it, such as the options that choose what is
// analysed, ends at `clearOf`; the notice moves down only as far as it must to keep clear of that.
LoadStateView {
    property real clearOf: 0

    anchors.fill: parent
    anchors.topMargin: Math.max(0, 2 * clearOf - parent.height + implicitHeight)
    // The loading indicator covers the screen while an analysis loads.
    showsLoading: false
}
