/*
 * Wraps a shared player as a list row of fixed height that QML can read, and also serves friend
 * and search lists through aliases.
 */
#pragma once

#include "ui/components/lists/ScrollerItemData.h"
#include "ui/components/players/PlayerValue.h"

namespace kemu::ui {

/// A row that shows a player. Two are equal when their players' ids are.
class PlayerListItemData : public ScrollerListItemBase<domain::PlayerPtr>
{
    Q_GADGET
    Q_PROPERTY(float itemHeight READ ItemHeight CONSTANT)
    Q_PROPERTY(kemu::ui::PlayerValue player READ Value CONSTANT)

public:
    using ScrollerListItemBase::ScrollerListItemBase;

    static constexpr float ItemHeight() { return 112; }
    const domain::PlayerPtr& Player() const { return Item(); }

    bool operator==(const PlayerListItemData& other) const
    {
        // Compares the players, not the pointers, so two separate objects for one player match; a
        // row without a player does not even equal itself.
        return Player() && other.Player() && *Player() == *other.Player();
    }

    friend std::size_t qHash(const PlayerListItemData& row, std::size_t seed = 0)
    {
        // Hashes the player and not the pointer, because equal rows must hash alike.
        return row.Player() ? qHash(*row.Player(), seed) : 0;
    }

private:
    PlayerValue Value() const { return {Player()}; }
};

using FriendListItemData = PlayerListItemData;
using SearchPlayerListItemData = PlayerListItemData;

} // namespace kemu::ui
