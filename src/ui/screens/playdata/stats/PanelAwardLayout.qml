pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.PlayData

ScreenLayout {
    id: root

    required property PanelAward panel

    title: Strings.label.ui_Awards
    onBack: root.panel.Back()

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.space16

        AwardTable {
            objectName: "movieAwards"
            title: Strings.label.MovieAward
            model: root.panel.movieAwards
        }

        AwardTable {
            objectName: "hitAwards"
            title: Strings.label.HitAward
            model: root.panel.hitAwards
        }

        LoadStateView {
            load: root.panel.load
            compact: true
            showsLoading: false
            onRetry: root.panel.Reload()
        }
    }

    component AwardTable: Card {
        id: table

        property alias title: heading.text
        property alias model: rows.model

        Item {
            Layout.fillWidth: true
            implicitHeight: heading.implicitHeight + Theme.space4 + underline.height

            TitleText {
                id: heading

                width: parent.width
            }

            Rectangle {
                id: underline

                y: heading.implicitHeight + Theme.space4
                height: Theme.space2
                radius: height / 2
                color: Theme.action
            }

            TextImageController {
                parentText: heading
                childImage: underline
                offset: 0
                lengthFactor: 1
            }
        }

        AwardLine {
            name: ""
            today: Strings.label.Today
            month: Strings.label.Month
            total: Strings.label.Total
            heading: true
        }

        Repeater {
            id: rows

            AwardLine {
                required name
                required today
                required month
                required total

                objectName: "award"
            }
        }
    }

    component AwardLine: RowLayout {
        id: line

        property string name
        property string today
        property string month
        property string total
        property bool heading: false
        readonly property list<string> headings: [Strings.label.Today, Strings.label.Month, Strings.label.Total]
        // A count is as wide as the longest word of its heading, and never narrower than a sixth of the line, in
        // every line alike, so that the columns meet and the award's name keeps the rest.
        readonly property real narrowestCount: (width - 3 * spacing) / 6

        spacing: Theme.space8

        function headingWidth(heading: string): real {
            return Math.ceil(Theme.typeface.WidestWord(heading, Theme.sizeCaption, Font.Normal));
        }

        // The heading's corner holds its place and draws nothing.
        BodyText {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            opacity: text !== "" ? 1 : 0
            text: line.name
            color: line.heading ? Theme.textSecondary : Theme.textPrimary
        }

        Repeater {
            model: [line.today, line.month, line.total]

            BodyText {
                required property int index
                required property string modelData

                objectName: "count"
                Layout.fillWidth: false
                Layout.preferredWidth: Math.max(line.headingWidth(line.headings[index]), line.narrowestCount)
                horizontalAlignment: Text.AlignRight
                size: line.heading ? Theme.sizeCaption : Theme.sizeBody
                weight: line.heading ? Font.Normal : Font.DemiBold
                color: line.heading ? Theme.textSecondary : Theme.textPrimary
                text: modelData
            }
        }
    }
}
