#pragma once

#include "domain/social/Chat.h"
#include "ui/components/lists/ChatListItemData.h"

#include <vector>

namespace kemu::ui::ChatMessageExtensions {

/// The lines of a chat, oldest first, with a date above the messages of each new year and of each day. Days
/// are 24-hour spans from the last date shown, not calendar dates; years are the local calendar's, each shown
/// once.
std::vector<ChatMessageOrSeparator> SeparateByDate(const std::vector<domain::ChatMessage>& messages);

} // namespace kemu::ui::ChatMessageExtensions
