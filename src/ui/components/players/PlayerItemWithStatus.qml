import Kemu.Components

PlayerItem {
    statusColor: player.statusColor
}
