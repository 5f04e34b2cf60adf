#pragma once

#include <QString>

namespace kemu::domain {

/// What another player is to the current one.
enum class PlayerRelationShip
{
    None = 0,
    Friend = 1,    ///< Each follows the other.
    Follower = 2,  ///< The other follows the current player.
    Following = 3, ///< The current player follows the other.
    MySelf = 4,
    Blocked = 5,  ///< The other blocks the current player.
    Blocking = 6, ///< The current player blocks the other.
};

QString NameOf(PlayerRelationShip relationship);

/// The relationship after the action. `Follow` and `UnFollow` throw `domain::InvalidOperation`
/// where the action is not possible.
PlayerRelationShip Follow(PlayerRelationShip relationship);
PlayerRelationShip UnFollow(PlayerRelationShip relationship);
PlayerRelationShip Block(PlayerRelationShip relationship);
PlayerRelationShip UnBlock(PlayerRelationShip relationship);

/// Seen from the current player.
struct RelationShipFlags
{
    bool Followed = false;
    bool Following = false;
    bool Blocked = false;
    bool Blocking = false;
};

/// Being blocked outweighs blocking, and both outweigh following.
PlayerRelationShip CreateRelationShip(RelationShipFlags flags);

} // namespace kemu::domain
