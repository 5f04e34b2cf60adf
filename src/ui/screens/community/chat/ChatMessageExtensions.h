#pragma once

#include "domain/social/Chat.h"
#include "platform/Http.h"
#include "ui/components/lists/ChatListItemData.h"

#include <chrono>
#include <vector>

namespace kemu::ui::ChatMessageExtensions {

/// The lines of a chat, oldest first, with a date above the messages of each new year and of each day. Days
/// are 24-hour spans from the last date shown, not calendar dates; years are the local calendar's, each shown
/// once.
std::vector<ChatMessageOrSeparator> SeparateByDate(const std::vector<domain::ChatMessage>& messages);

/// A message that joined the room after its first page was asked for.
struct AddedMessage
{
    domain::ChatMessage Message;
    /// It came over the live channel, which tells when it arrived by this device's clock. A post sent from
    /// here carries the server's own time.
    bool Live = false;
};

/// How far the server's clock runs ahead of this device's, behind when negative, from a page's answer: the
/// middle of the second that its Date header names, or of the part of that second after the newest post of
/// the page, against the moment the answer arrived. A header that the page holds a newer post than is wrong,
/// and counts as none. Without one the clocks are taken to agree, unless the newest post lies in this
/// device's future. Any header gives an estimate, however far it lies from this device's clock.
TimeSpan ServerAhead(const ClockReading& answer, const std::vector<domain::ChatMessage>& page);

/// The posts of a room's first page that a message joining the room may turn out to be, whether it joins
/// before the page comes or after. A post sent from here is the page's post with the same time. A live
/// message is the page's post of the same room, author and text that was made, by this device's clock,
/// after the room began to listen and before the message arrived, give or take `ClockTolerance`. Each post
/// of the page stands for one message, so a genuine repeat stays.
class FirstPagePosts
{
public:
    FirstPagePosts() = default;
    FirstPagePosts(std::vector<domain::ChatMessage> page, const DateTime& listeningSince,
                   TimeSpan serverAhead);

    /// Whether the page holds `message`, as a post that no other message has turned out to be; the post
    /// then stands for it.
    bool Take(const AddedMessage& message);
    /// Takes out of `added` the messages that the page holds.
    void DropFrom(std::vector<AddedMessage>& added);

private:
    /// Those that no message has turned out to be yet.
    std::vector<domain::ChatMessage> _posts;
    DateTime _listeningSince;
    TimeSpan _serverAhead{};
};

/// How far a post's time, brought to this device's clock, may lie outside the span it is looked for in:
/// half a second, for the Date header tells whole seconds, and a quarter for the push's delivery.
constexpr auto ClockTolerance = std::chrono::milliseconds(750);

} // namespace kemu::ui::ChatMessageExtensions
