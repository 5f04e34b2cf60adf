#pragma once

#include "platform/Background.h"

#include <functional>
#include <memory>

namespace kemu::live {

/// Calls a listener's operation on a later turn of the event loop, in the order of posting. The listener
/// lives until then, and what it throws goes to the log handler instead of into the loop that posted.
template <typename Listener, typename... Parameters, typename... Arguments>
void PostEvent(std::shared_ptr<Listener> listener, void (Listener::*operation)(Parameters...),
               Arguments... arguments)
{
    if (listener)
        PostToMainThread(std::bind_front(operation, std::move(listener), std::move(arguments)...));
}

} // namespace kemu::live
