import QtQuick
import QtQuick.Layouts
import Kemu.Kit

Item {
    id: root

    required property string purchasedAt
    required property string purchasedAmount
    required property bool canceled
    required property bool pending

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        spacing: Theme.space12

        BodyText {
            objectName: "purchasedAt"
            text: root.purchasedAt
        }

        Badge {
            objectName: "canceled"
            visible: root.canceled
            text: Strings.label.Canceled
        }

        Badge {
            objectName: "pendings"
            visible: root.pending
            text: Strings.label.Pending
            color: Theme.fill
        }

        FigureText {
            objectName: "purchasedAmount"
            text: root.purchasedAmount
            color: root.canceled ? Theme.textSecondary : Theme.textPrimary
        }

        Picture {
            implicitWidth: Theme.iconSize
            implicitHeight: Theme.iconSize
            source: Theme.PictureUrl("coin")
        }
    }

    Divider {
        anchors.bottom: parent.bottom
        x: Theme.margin
        width: parent.width - x
    }
}
