import QtQuick
import QtQuick.Layouts
import Kemu.Kit

// From left to right: icon or `leading`, text over detail or `details`, value, `trailing`, chevron.
TapArea {
    id: root

    property string iconName
    property string detail
    property string value
    property bool chevron: tappable
    property bool divider: false
    // False for a row that only informs.
    property bool tappable: true
    property bool singleLine: false
    // A single line that shrinks, down to the smallest text size, before it ends in an ellipsis: for a name
    // that is read whole.
    property bool shrinksText: false
    property color textColor: Theme.textPrimary
    property color iconColor: Theme.textSecondary
    property int textSize: Theme.sizeBody
    property int textWeight: Font.Normal
    property alias leading: leadingSlot.data
    property alias trailing: trailingSlot.data
    // A line under the text, as wide as it, for what the row tells besides: marks, or a figure at its end.
    property alias details: detailSlot.data

    Layout.fillWidth: true
    // The value's share of the row depends on the row's width, so a row that takes its natural width (outside a
    // layout, given none) must not reach that width through the share: each pass would widen it again. Its
    // natural width adds up what it holds at the widths that the layout prefers, the value at its whole width.
    // Plain sums, without a list to gather them in: every row of every list works this out as it is made.
    implicitWidth: {
        let sum = leftPadding + rightPadding + texts.Layout.preferredWidth;
        if (leadingSlot.visible)
            sum += Theme.space12 + leadingSlot.implicitWidth;
        if (valueLabel.visible)
            sum += Theme.space12 + valueLabel.implicitWidth;
        if (trailingSlot.visible)
            sum += Theme.space12 + trailingSlot.implicitWidth;
        if (chevronIcon.visible)
            sum += Theme.space12 + chevronIcon.implicitWidth + chevronIcon.Layout.leftMargin
                   + chevronIcon.Layout.rightMargin;
        return Math.max(Theme.touchTarget, sum);
    }
    implicitHeight: Math.max(Theme.rowHeight, implicitContentHeight + topPadding + bottomPadding)
    horizontalPadding: Theme.margin
    verticalPadding: Theme.space4
    radius: 0
    down: tappable && pressed
    focusPolicy: tappable ? Qt.StrongFocus : Qt.NoFocus
    Accessible.role: tappable ? Accessible.Button : Accessible.ListItem
    Accessible.description: detail !== "" ? detail : value

    // The aliases need the content to exist from the start.
    contentItem: RowLayout { // qmllint disable deferred-property-id
        spacing: Theme.space12

        Row {
            id: leadingSlot

            visible: root.iconName !== "" || children.length > 1
            topPadding: Theme.space8
            bottomPadding: Theme.space8

            Icon {
                name: root.iconName
                color: root.enabled ? root.iconColor : Theme.textDisabled
            }
        }

        Column {
            id: texts

            Layout.fillWidth: true
            Layout.preferredWidth: Theme.touchTarget
            topPadding: Theme.space8
            bottomPadding: Theme.space8
            spacing: Theme.space2

            BodyText {
                width: parent.width
                text: root.text
                size: root.textSize
                weight: root.textWeight
                color: root.enabled ? root.textColor : Theme.textDisabled
                singleLine: root.singleLine
                fontSizeMode: root.shrinksText ? Text.HorizontalFit : Text.FixedSize
                minimumPixelSize: Theme.sizeFittedMinimum
                Accessible.ignored: true
            }

            CaptionText {
                width: parent.width
                visible: text !== ""
                text: root.detail
                singleLine: root.singleLine
                Accessible.ignored: true
            }

            RowLayout {
                id: detailSlot

                width: parent.width
                visible: children.length > 0
                spacing: Theme.space4
            }
        }

        CaptionText {
            id: valueLabel

            Layout.fillWidth: false
            Layout.maximumWidth: root.availableWidth * 0.4
            visible: text !== ""
            text: root.value
            size: Theme.sizeBody
            singleLine: root.singleLine
            horizontalAlignment: Text.AlignRight
            Accessible.ignored: true
        }

        Row {
            id: trailingSlot

            visible: children.length > 0
            spacing: Theme.space4
        }

        Icon {
            id: chevronIcon

            Layout.leftMargin: -Theme.space8
            Layout.rightMargin: -Theme.space4
            visible: root.chevron
            name: "chevron_right"
            color: root.enabled ? root.iconColor : Theme.textDisabled
        }
    }

    Divider {
        x: root.leftPadding + texts.x
        y: root.height - height
        width: root.width - x
        visible: root.divider
    }
}
