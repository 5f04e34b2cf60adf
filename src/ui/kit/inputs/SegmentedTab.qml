import QtQuick
import QtQuick.Layouts
import Kemu.Kit

// `toggled` reports a tap that changed the tab; `clicked` also one on the current tab. A tab that stands for a
// game or a kind shows its `accent` in a bar under its label while it is checked; the label keeps the text
// colour, which reads on every accent's tab.
TapArea {
    id: root

    property color accent: "transparent"
    readonly property bool hasAccent: accent.a > 0

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitWidth: Theme.touchTarget
    padding: Theme.space4
    // The bar's place and a gap above it stay under the label, checked or not, so that a label of two lines
    // never touches it.
    bottomPadding: hasAccent ? bar.bottomGap + bar.height + Theme.space4 : Theme.space4
    topInset: Theme.space4
    bottomInset: Theme.space4
    checkable: true
    autoExclusive: true
    color: checked ? Theme.fill : "transparent"
    radius: Theme.radiusSmall
    Accessible.role: Accessible.PageTab

    contentItem: FittedText {
        text: root.text
        size: Theme.sizeCaption
        weight: root.checked ? Font.DemiBold : Font.Medium
        color: !root.enabled ? Theme.textDisabled : root.checked ? Theme.textPrimary : Theme.textSecondary
        Accessible.ignored: true
    }

    Rectangle {
        id: bar

        // From the bottom edge of the tab's fill.
        readonly property real bottomGap: root.bottomInset + Theme.space2

        objectName: "accentBar"
        x: (root.width - width) / 2
        y: root.height - bottomGap - height
        width: Math.min((root.contentItem as FittedText).contentWidth, root.availableWidth)
        height: Theme.space2
        radius: height / 2
        color: root.accent
        visible: root.checked && root.enabled && root.hasAccent
    }
}
