pragma ComponentBehavior: Bound

import QtQuick
import Kemu.Components
import Kemu.Kit

// The days of a match history. A day that opens or closes keeps its place on screen; the end of a drag reports
// how far the list was pulled past either end.
RecyclingList {
    id: root

    required property QtObject days
    property int anchorIndex: -1
    property real anchorOffset: 0

    signal dayClicked(int index)
    signal matchClicked(string matchId)
    signal pulled(real pastTop, real pastEnd)

    function keepInPlace() {
        const anchored = anchorIndex >= 0 ? itemAtIndex(anchorIndex) : null;
        if (anchored !== null) {
            contentY = anchored.y - anchorOffset;
        }
    }

    model: days
    spacing: Theme.space8
    reuseItems: false
    onDragStarted: anchorIndex = -1
    onDragEnded: pulled(-scrolled, scrolled + height - Math.max(contentHeight, height))
    onContentHeightChanged: keepInPlace()

    delegate: MatchHistoryDayItem {
        id: row

        required property int index
        required day
        required matchCount
        required winCount
        required loseCount
        required isExpanded
        required isDimmed
        required matches

        objectName: "day"
        width: ListView.view.width
        onClicked: {
            root.anchorIndex = index;
            root.anchorOffset = row.y - root.contentY;
            root.dayClicked(index);
        }
        onMatchClicked: matchId => root.matchClicked(matchId)
        onImplicitHeightChanged: root.keepInPlace()
    }
}
