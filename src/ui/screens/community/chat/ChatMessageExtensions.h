#pragma once

#include "domain/social/Chat.h"
#include "ui/components/lists/ChatListItemData.h"

#include <chrono>
#include <vector>

namespace kemu::ui::ChatMessageExtensions {

/// The lines of a chat, oldest first, with a date above the messages of each new year and of each day. Days
/// are 24-hour spans from the last date shown, not calendar dates; years are the local calendar's, each shown
/// once.
std::vector<ChatMessageOrSeparator> SeparateByDate(const std::vector<domain::ChatMessage>& messages);

/// Takes out of `live` the messages that `page` holds as well. The live channel tells when a message arrived,
/// not when it was posted: a live message is a post of the page when the room, the author and the text are
/// the same and the post was made between the moment the room began to listen and the message's arrival, give
/// or take `PushDelay`. Each post of the page stands for one live message, so a genuine repeat stays.
void DropThoseOnPage(std::vector<domain::ChatMessage>& live, const std::vector<domain::ChatMessage>& page,
                     const DateTime& listeningSince);

/// How far a post's time may stand from the arrival that it caused: delivery, and the two clocks.
constexpr auto PushDelay = std::chrono::seconds(2);

} // namespace kemu::ui::ChatMessageExtensions
