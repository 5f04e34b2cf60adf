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
        objectName: "gameTypeDescriptionCloser"
        anchors.fill: parent
        onClicked: root.model.Close()
    }

    Rectangle {
        id: frame

        objectName: "gameTypeDescription"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        // Both ways end with a link, whose touch box already leaves room under its text.
        readonly property real footMargin: Theme.space4

        // As tall as what it shows, folded or with the list, and scrolling where the screen is shorter.
        height: Math.min(parent.height - 2 * Theme.margin, content.implicitHeight + Theme.margin + footMargin)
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
            anchors.bottomMargin: frame.footMargin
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

                // Cells of one width and, in a row, of one height, whose pictures stand in a box as tall as the
                // tallest, so that the names of a row begin on one line, also where one of them takes two.
                GridLayout {
                    id: typeGrid

                    // Whole pixels of the frame's width, so that rounding leaves no column wider than the
                    // others. The grid's own width follows its cells.
                    readonly property real cellWidth: Math.floor((content.width - (columns - 1) * columnSpacing) /
                                                                 columns)
                    readonly property real pictureRoom: {
                        let tallest = 0;
                        for (const toggle of root.model.toggles) {
                            tallest = Math.max(tallest, (toggle as ToggleType).pictureSize.height * 0.5);
                        }
                        return tallest;
                    }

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
                            Layout.fillWidth: false
                            Layout.preferredWidth: typeGrid.cellWidth
                            Layout.fillHeight: true
                            checked: modelData.isOn
                            color: checked ? Theme.fill : "transparent"
                            padding: Theme.space4
                            text: modelData.name
                            Accessible.role: Accessible.RadioButton
                            Accessible.checked: checked
                            onClicked: root.model.Choose(index)

                            contentItem: ColumnLayout {
                                spacing: Theme.space4

                                Item {
                                    Layout.fillWidth: true
                                    Layout.preferredHeight: typeGrid.pictureRoom

                                    Image {
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        anchors.bottom: parent.bottom
                                        width: toggle.modelData.pictureSize.width * 0.5
                                        height: toggle.modelData.pictureSize.height * 0.5
                                        source: toggle.modelData.picture
                                        opacity: toggle.modelData.isOn ? 1 : 0.5
                                    }
                                }

                                FittedText {
                                    Layout.fillWidth: true
                                    size: Theme.sizeSmall
                                    weight: Font.DemiBold
                                    color: toggle.modelData.color
                                    text: toggle.modelData.name
                                }

                                // Takes what a taller neighbour adds to the row, under the name.
                                Item {
                                    Layout.fillHeight: true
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
