#pragma once

#include "application/ApplicationMemoryCache.h"
#include "domain/social/Chat.h"
#include "platform/Checked.h"

namespace kemu::usecases::ChatMessageExtension {

/// Whether the current player posted it; throws the domain's `NoCurrentPlayer` when there is none.
inline bool IsMyPost(const domain::ChatMessage& message)
{
    return Require(message.PostedBy).ID == application::ApplicationMemoryCache::CurrentPlayer()->ID;
}

} // namespace kemu::usecases::ChatMessageExtension
