import QtQuick
import QtQuick.Layouts
import Kemu.Kit

// A day's detail beside it: the day, the previous day's figure, and the games at or above it and below it.
Rectangle {
    id: root

    property string day
    property string borderline
    property string upCount
    property string downCount

    implicitWidth: column.implicitWidth + 2 * Theme.space12
    implicitHeight: column.implicitHeight + 2 * Theme.space8
    radius: Theme.radiusInput
    color: Theme.modal
    border.color: Theme.line
    border.width: Theme.lineWidth

    ColumnLayout {
        id: column

        x: Theme.space12
        y: Theme.space8
        spacing: Theme.space2

        TitleText {
            objectName: "txtDetailDay"
            Layout.fillWidth: false
            text: root.day
        }

        RowLayout {
            CaptionText {
                Layout.fillWidth: false
                text: Strings.label.TodaysStatsBorderline
            }

            BodyText {
                objectName: "txtDetailBorderline"
                Layout.fillWidth: false
                weight: Font.DemiBold
                text: root.borderline
            }
        }

        RowLayout {
            CaptionText {
                Layout.fillWidth: false
                text: Strings.label.ui_AboveTarget
            }

            BodyText {
                objectName: "txtDetailUp"
                Layout.fillWidth: false
                weight: Font.DemiBold
                text: root.upCount
            }

            CaptionText {
                Layout.fillWidth: false
                Layout.leftMargin: Theme.space8
                text: Strings.label.ui_BelowTarget
            }

            BodyText {
                objectName: "txtDetailDown"
                Layout.fillWidth: false
                weight: Font.DemiBold
                text: root.downCount
            }
        }
    }
}
