/*
 * Ties stop tokens to an exception, to another stop source and to actions on the main thread.
 */
#include "platform/Cancellation.h"

#include "platform/Background.h"

namespace kemu {

void ThrowIfCancelled(const std::stop_token& token)
{
    if (token.stop_requested())
        throw OperationCanceled();
}

LinkedStopSource::LinkedStopSource(std::initializer_list<std::stop_token> tokens)
{
    // The captured copy shares its stop state with `_source`. A token that has already fired runs
    // its callback at once, so the new source starts out stopped.
    for (const std::stop_token& token : tokens)
        _links.emplace_back(token, [source = _source]() mutable { source.request_stop(); });
}

OnCancelled::OnCancelled(const std::stop_token& token, std::function<void()> action)
    : _callback(token, [action = std::move(action)] { PostToMainThread(action); })
{}

} // namespace kemu
