import QtQuick
import Kemu.Components
import Kemu.Kit

// The row that opens the bug report. It needs nothing of its screen.
ListRow {
    objectName: "logButton"
    text: Strings.label.BugReport
    iconName: "bug_report"
    onClicked: model.OpenBugReport()

    SendLogButtonModel {
        id: model
    }
}
