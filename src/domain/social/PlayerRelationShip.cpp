/*
 * Works out how the current player stands to another, either from the server-style flags or as the
 * step from one state to the next. The functions are pure: they return the new state and store
 * nothing.
 */
#include "domain/social/PlayerRelationShip.h"

#include "domain/EnumNames.h"
#include "domain/Exceptions.h"

namespace kemu::domain {

using enum PlayerRelationShip;

QString NameOf(PlayerRelationShip relationship)
{
    return NameAt(relationship, {"None", "Friend", "Follower", "Following", "MySelf", "Blocked", "Blocking"});
}

PlayerRelationShip Follow(PlayerRelationShip relationship)
{
    switch (relationship) {
    case None:
        return Following;
    case Follower:
        return Friend;
    default:
        throw InvalidOperation();
    }
}

PlayerRelationShip UnFollow(PlayerRelationShip relationship)
{
    switch (relationship) {
    case Friend:
        return Follower;
    case Following:
        return None;
    default:
        throw InvalidOperation();
    }
}

PlayerRelationShip Block(PlayerRelationShip /*relationship*/)
{
    return Blocking;
}

// The earlier state isn't restored: a Friend who is blocked and then unblocked ends as None.
PlayerRelationShip UnBlock(PlayerRelationShip /*relationship*/)
{
    return None;
}

// The order of the tests sets the precedence: with `Blocked` and `Followed` both set, the result
// is Blocked.
PlayerRelationShip CreateRelationShip(RelationShipFlags flags)
{
    if (flags.Blocked)
        return Blocked;
    if (flags.Blocking)
        return Blocking;
    if (flags.Followed)
        return flags.Following ? Friend : Follower;
    return flags.Following ? Following : None;
}

} // namespace kemu::domain
