import QtQuick
import Kemu.Components
import Kemu.Kit

// The flag of `country`, or of the two-letter `code`; a blank of the same size while there is none.
Picture {
    id: root

    property countryValue country: lookup.country
    property alias code: lookup.code
    // The height; the width follows.
    property int size: Theme.iconSize

    implicitWidth: Math.round(size * 4 / 3)
    implicitHeight: size
    radius: size / 8
    image: country.flag
    Accessible.role: Accessible.Graphic
    Accessible.name: country.name

    CountryLookup {
        id: lookup
    }

    Rectangle {
        objectName: "loading"
        anchors.fill: parent
        visible: !root.country.valid
        radius: root.radius
        color: Theme.fill
    }
}
