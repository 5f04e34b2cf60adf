import QtQuick
import Kemu.Kit
import Kemu.Navigation

Window {
    readonly property alias stage: stage

    minimumWidth: 360
    minimumHeight: 640
    title: Theme.appName
    color: Theme.page

    SafeAreaAdjuster {
        PanelStage {
            id: stage

            anchors.fill: parent
        }
    }
}
