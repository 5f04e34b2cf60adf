pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kemu.Kit
import Kemu.Screens.PlayData

// The pop-up of a `GameTypeDescription`, over the screen's safe area: the type in large, and below it the
// list of all types to look through.
Item {
    id: root

    required property GameTypeDescription model

    anchors.fill: parent
    visible: root.model.shown

    MouseArea {
        anchors.fill: parent
        onClicked: root.model.Close()
    }

    Rectangle {
        id: frame

        objectName: "gameTypeDescription"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        height: Math.min(parent.height - 2 * Theme.margin,
                         Math.max(root.model.frameHeight, current.implicitHeight + 2 * Theme.margin))
        radius: Theme.radiusModal
        color: Theme.modal
        border.color: Theme.line
        border.width: Theme.lineWidth
        clip: true

        // Keeps a tap on the frame from closing it.
        MouseArea {
            objectName: "frameTapStop"
            anchors.fill: parent
        }

        Flickable {
            anchors.fill: parent
            anchors.margins: Theme.margin
            contentHeight: content.implicitHeight
            boundsBehavior: Flickable.StopAtBounds

            ColumnLayout {
                id: content

                width: parent.width
                spacing: Theme.space12

                RowLayout {
                    id: current

                    Layout.fillWidth: true
                    Layout.rightMargin: Theme.touchTarget - Theme.margin
                    spacing: Theme.space16

                    Image {
                        objectName: "imageCurrentType"
                        Layout.preferredWidth: root.model.typePictureSize.width
                        Layout.preferredHeight: root.model.typePictureSize.height
                        source: root.model.typePicture
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: Theme.space4

                        BodyText {
                            objectName: "textCurrentTypeName"
                            size: Theme.sizeTitle
                            weight: Font.Bold
                            text: root.model.typeName
                        }

                        CaptionText {
                            objectName: "textCurrentTypeExplanation"
                            text: root.model.typeExplanation
                        }
                    }
                }

                LinkButton {
                    objectName: "buttonAllTypes"
                    Layout.alignment: Qt.AlignHCenter
                    visible: !root.model.allTypesShown
                    text: Strings.label.TypeDescription
                    onClicked: root.model.ShowAllTypes()
                }

                GridLayout {
                    objectName: "allTypes"
                    Layout.fillWidth: true
                    visible: root.model.allTypesShown
                    columns: 3
                    rowSpacing: Theme.space8
                    columnSpacing: Theme.space8

                    Repeater {
                        model: root.model.toggles

                        TapArea {
                            id: toggle

                            required property int index
                            required property ToggleType modelData

                            objectName: "toggleType[" + index + "]"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            checked: modelData.isOn
                            color: checked ? Theme.fill : "transparent"
                            padding: Theme.space4
                            text: modelData.name
                            Accessible.role: Accessible.RadioButton
                            Accessible.checked: checked
                            onClicked: root.model.Choose(index)

                            contentItem: ColumnLayout {
                                spacing: Theme.space4

                                Image {
                                    Layout.alignment: Qt.AlignHCenter
                                    Layout.preferredWidth: toggle.modelData.pictureSize.width * 0.5
                                    Layout.preferredHeight: toggle.modelData.pictureSize.height * 0.5
                                    source: toggle.modelData.picture
                                    opacity: toggle.modelData.isOn ? 1 : 0.5
                                }

                                FittedText {
                                    Layout.fillWidth: true
                                    size: Theme.sizeSmall
                                    weight: Font.DemiBold
                                    color: toggle.modelData.color
                                    text: toggle.modelData.name
                                }
                            }
                        }
                    }
                }

                LinkButton {
                    objectName: "buttonCloseType"
                    Layout.alignment: Qt.AlignHCenter
                    visible: root.model.allTypesShown
                    text: Strings.label.ui_Back
                    onClicked: root.model.CloseAllTypes()
                }
            }
        }

        IconButton {
            objectName: "buttonCloseDescription"
            anchors.right: parent.right
            anchors.top: parent.top
            iconName: "close"
            iconSize: Theme.iconSizeSmall
            iconColor: Theme.textSecondary
            text: Strings.label.Close
            onClicked: root.model.Close()
        }
    }
}
