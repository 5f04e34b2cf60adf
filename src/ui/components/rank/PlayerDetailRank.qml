import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit

Card {
    id: root

    required property PlayerDetailRankModel rank

    verticalPadding: Theme.space20

    RowLayout {
        spacing: Theme.space8

        Standing {
            objectName: "overAllRating"
            circle: root.rank.overAllCircle
            value: root.rank.overAllRating
            label: Strings.label.ui_Rating
        }

        Standing {
            objectName: "zeroOnePPR"
            circle: root.rank.zeroOneCircle
            value: root.rank.zeroOneFigure
            label: root.rank.zeroOneTitle
        }

        Standing {
            objectName: "crMPR"
            circle: root.rank.crCircle
            value: root.rank.crFigure
            label: Strings.label.ui_MPR
        }
    }

    component Standing: ColumnLayout {
        id: standing

        required property PlayerRankCircleModel circle
        property alias value: stat.value
        property alias label: stat.label

        Layout.preferredWidth: Theme.ringSize
        Layout.alignment: Qt.AlignTop
        spacing: Theme.space8

        PlayerRankCircle {
            Layout.alignment: Qt.AlignHCenter
            circle: standing.circle
        }

        Stat {
            id: stat
        }
    }
}
