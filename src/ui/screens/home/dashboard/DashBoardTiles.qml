import QtQuick
import QtQuick.Layouts
import Kemu.Kit
import Kemu.Screens.Home

// The home screen's menu. It takes the height that the page leaves.
GridLayout {
    id: root

    required property PanelDashBoard panel

    columns: 3
    columnSpacing: Theme.space12
    rowSpacing: Theme.space12

    Tile {
        objectName: "buttonMatchHistory"
        text: Strings.label.MatchHistory
        iconName: "access_time_filled"
        onClicked: root.panel.ToMatchHistory()
    }

    Tile {
        objectName: "buttonRanking"
        text: Strings.label.Ranking
        iconName: "emoji_events"
        onClicked: root.panel.ToRanking()
    }

    Tile {
        objectName: "buttonMessage"
        text: Strings.label.TitleMessage
        iconName: "chat_bubble"
        onClicked: root.panel.ToMessages()
    }

    Tile {
        objectName: "buttonSearchPlayers"
        text: Strings.label.PlayerSearch
        iconName: "person_search"
        onClicked: root.panel.ToPlayerSearch()
    }

    Tile {
        objectName: "toCustomizeButton"
        text: Strings.label.Customize
        iconName: "palette"
        onClicked: root.panel.ToCustomize()
    }

    Tile {
        objectName: "toItemShopButton"
        text: Strings.label.ItemShop
        iconName: "store"
        onClicked: root.panel.ToItemShop()
    }

    component Tile: MenuTile {
        // Whole pixels, so that the three columns of the grid come out equally wide; the pixel or two
        // left over stays at the right edge.
        Layout.maximumWidth: Math.floor((parent.width - 2 * Theme.space12) / 3)
        Layout.fillHeight: true
        Layout.preferredHeight: Theme.avatarSizeLarge
    }
}
