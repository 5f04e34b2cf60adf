import Kemu.Components

ScreenLayout {}
