import Kemu.Components

PlayerIcon {
    statusColor: player.statusColor
}
