#pragma once

#include <functional>

namespace kemu::ui {

/// Calls a component's callback if its screen has set one. A copy runs, so the callback may replace itself.
template <typename... Parameters, typename... Arguments>
void Notify(std::function<void(Parameters...)> callback, Arguments&&... arguments)
{
    if (callback) {
        callback(std::forward<Arguments>(arguments)...);
    }
}

} // namespace kemu::ui
