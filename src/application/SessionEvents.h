#pragma once

#include "platform/Event.h"
#include "platform/ProcessState.h"

namespace kemu::application {

/// How caches and screens learn that what they hold may be somebody else's.
struct SessionEvents
{
    static SessionEvents& Instance() { return ProcessWide<SessionEvents>(); }

    /// After every switch of player, change of user and sign-out. There may be no current player.
    Event<> CurrentPlayerChanged;

    /// At the end of every sign-in, when requests can be made.
    Event<> SignedIn;
};

} // namespace kemu::application
