#pragma once

#include "application/INotificationCenter.h"
#include "domain/social/Chat.h"
#include "platform/Http.h"
#include "ui/components/lists/ChatListItemData.h"

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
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
/// before the page comes or after. A post sent from here is the page's post with the same time. Live messages
/// are lined up with the page by the room's messages that the channel delivered before the room began to
/// listen: the page holds those, but for posts made while the channel was down, and after them, in order, the
/// posts that the room's live messages turn out to be. Only the spans between posts are compared with those
/// between arrivals, to tell a repeat from a copy, for the server's clock may lie any distance away; where
/// several places fit, the page is taken to hold as many of the live messages as it can, and the delivered
/// ones at the earliest place. Otherwise a live message is the page's post of the same room, author and text
/// that was made, by this device's clock, after the room began to listen, or after the channel began to
/// deliver where it has delivered nothing of the room since, and before the message arrived, give or take
/// `ClockTolerance`. Each post of the page stands for one message, so a genuine repeat stays.
class FirstPagePosts
{
public:
    /// What the live channel delivered of a room before the room began to listen.
    struct Delivered
    {
        /// Oldest first, each at its arrival.
        std::vector<domain::ChatMessage> Messages;
        /// Since when, by this device's clock, those are every message of the room that the channel
        /// delivered; none where it delivers nothing.
        std::optional<DateTime> Since;
        /// The spans since then while the channel was down.
        std::vector<application::INotificationCenter::Break> Breaks;
    };

    FirstPagePosts() = default;
    FirstPagePosts(std::vector<domain::ChatMessage> page, const DateTime& listeningSince,
                   TimeSpan serverAhead, Delivered delivered = {});

    /// Whether the page holds `message`, as a post that no other message has turned out to be; the post
    /// then stands for it.
    bool Take(const AddedMessage& message);
    /// Takes out of `added`, the messages that joined while the page loaded in their order, those that the
    /// page holds.
    void DropFrom(std::vector<AddedMessage>& added);

    /// Of the page read again while the room shows `shown`, the posts dated by the server, and the messages
    /// that the channel delivered, those that the room does not show yet, oldest first. `arrived` are the
    /// live messages that the room took while the page loaded. The posts returned then stand for the pushes
    /// still to come.
    std::vector<domain::ChatMessage> Unshown(const std::vector<domain::ChatMessage>& shown,
                                             std::vector<AddedMessage> arrived);

private:
    /// Lines the page up with what the channel delivered, and takes the live messages of `added` that it
    /// holds; false where it does not line up.
    bool LineUp(std::vector<AddedMessage>& added);
    /// Takes the first post that no message has turned out to be yet and that fits.
    bool TakeFirst(const std::function<bool(const domain::ChatMessage&)>& fits);
    /// Whether the live message is the post, made after `from` and before the message arrived.
    bool ArrivedAfter(const domain::ChatMessage& posted, const domain::ChatMessage& arrived,
                      const DateTime& from) const;

    std::vector<domain::ChatMessage> _page;
    /// For each post of the page, whether a message has turned out to be it.
    std::vector<bool> _taken;
    Delivered _delivered;
    /// Once lined up: the page's posts after what the channel delivered that no live message has turned out
    /// to be yet, oldest first, for the live messages still to come.
    std::optional<std::deque<std::size_t>> _toCome;
    DateTime _listeningSince;
    TimeSpan _serverAhead{};
};

/// How far a post's time, brought to this device's clock, may lie outside the span it is looked for in:
/// half a second, for the Date header tells whole seconds, and a quarter for the push's delivery.
constexpr auto ClockTolerance = std::chrono::milliseconds(750);

/// How much the spans between a room's posts may differ from those between their arrivals: one push may take
/// a few seconds longer than another.
constexpr auto DeliverySpread = std::chrono::seconds(5);

} // namespace kemu::ui::ChatMessageExtensions
