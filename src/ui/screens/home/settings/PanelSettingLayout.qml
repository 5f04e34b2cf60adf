import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Home

ScreenLayout {
    id: root

    required property PanelSetting panel
    // How far the choice of scales has slid out, from 0 to 1.
    property real statsReveal: panel.statsRevealed ? 1 : 0

    title: Strings.label.Setting
    onBack: panel.Back()

    Behavior on statsReveal {
        NumberAnimation {
            duration: root.panel.statsSlideDuration
            easing.type: Easing.OutSine
        }
    }

    ScrollColumn {
        anchors.fill: parent

        RowGroup {
            ListRow {
                objectName: "buttonLanguage"
                text: Strings.label.Language
                value: root.panel.languageName
                iconName: "language"
                divider: true
                onClicked: root.panel.ChooseLanguage()
            }

            ListRow {
                objectName: "buttonStats"
                text: Strings.label.DefultStats
                value: root.panel.usesStats100 ? Strings.label.ui_Scale100 : Strings.label.ui_Scale80
                iconName: "insights"
                chevron: false
                trailing: Icon {
                    name: "expand_more"
                    color: Theme.textSecondary
                    rotation: 180 * root.statsReveal
                }
                onClicked: root.panel.ToggleStats()
            }

            Item {
                objectName: "statsToggle"
                Layout.fillWidth: true
                implicitHeight: scales.height * root.statsReveal
                visible: root.statsReveal > 0
                clip: true

                ColumnLayout {
                    id: scales

                    anchors.bottom: parent.bottom
                    width: parent.width
                    spacing: 0

                    ScaleRow {
                        objectName: "tglDefaultStats80"
                        text: Strings.label.ui_Scale80
                        detail: Strings.message.ui_Scale80Hint
                        checked: !root.panel.usesStats100
                        onToggled: root.panel.SelectStats(false)
                    }

                    ScaleRow {
                        objectName: "tglDefaultStats100"
                        text: Strings.label.ui_Scale100
                        detail: Strings.message.ui_Scale100Hint
                        checked: root.panel.usesStats100
                        onToggled: root.panel.SelectStats(true)
                    }
                }
            }
        }
    }

    // In line with the text of the row that it belongs to.
    component ScaleRow: RadioRow {
        leftPadding: Theme.margin + Theme.iconSize + Theme.space12
    }
}
