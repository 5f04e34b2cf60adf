import QtQuick
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.PlayData

ScreenLayout {
    id: root

    required property PanelCalendar panel

    title: Strings.label.Calendar
    closes: true
    onBack: root.panel.Back()

    Item {
        id: content

        anchors.fill: parent

        RecyclingList {
            id: months

            objectName: "calendarList"
            anchors.fill: parent
            model: root.panel.list.rows
            onContentYChanged: if (dragging) root.panel.list.Dragged(-scrolled)
            onDraggingChanged: if (!dragging) root.panel.list.DragEnded()

            delegate: Calendar {
                objectName: "calendar"
                controller: root.panel.list // qmllint disable unqualified
                reference: content // qmllint disable unqualified
            }
        }

        // The next press anywhere closes the detail.
        MouseArea {
            objectName: "detailCloser"
            anchors.fill: parent
            visible: root.panel.detailShown
            onPressed: root.panel.HideDetail()
        }

        ResultDetails {
            objectName: "resultDetails"
            x: Math.max(0, Math.min(content.width - width, root.panel.detailPosition.x - width / 2))
            y: Math.max(0, Math.min(content.height - height, root.panel.detailPosition.y))
            visible: root.panel.detailShown
            day: root.panel.detailDay
            borderline: root.panel.detailBorderline
            upCount: root.panel.detailUpCount
            downCount: root.panel.detailDownCount
        }
    }

    Connections {
        function onMoveTo(index: int) {
            months.positionViewAtIndex(index, ListView.Beginning);
        }

        target: root.panel.list
    }
}
