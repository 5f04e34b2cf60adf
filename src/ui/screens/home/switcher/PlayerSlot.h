#pragma once

#include "ui/components/players/PlayerValue.h"

namespace kemu::ui {

/// A place for one of the account's players; without a player it is free.
struct PlayerSlot
{
    Q_GADGET
    Q_PROPERTY(kemu::ui::PlayerValue player MEMBER Player CONSTANT)
    Q_PROPERTY(bool isCurrent MEMBER IsCurrent CONSTANT)

public:
    PlayerValue Player;
    bool IsCurrent = false;
};

} // namespace kemu::ui
