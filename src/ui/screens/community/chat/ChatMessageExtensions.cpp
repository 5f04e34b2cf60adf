#include "ui/screens/community/chat/ChatMessageExtensions.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace kemu::ui {

namespace {

using Separator = ChatMessageOrSeparator::SeparateType;

constexpr auto OneDay = std::chrono::hours(24);

int YearOf(const DateTime& time)
{
    return time.ToLocal().Year();
}

ChatMessageOrSeparator SeparatorAt(const DateTime& time, Separator type)
{
    return {.Separator = time, .SeparatorViewType = type};
}

/// The same line of a room: its author and text, whenever it was posted.
bool IsSameLine(const domain::ChatMessage& posted, const domain::ChatMessage& arrived)
{
    return posted.RoomId == arrived.RoomId && posted.PostedBy && arrived.PostedBy &&
           posted.PostedBy->ID == arrived.PostedBy->ID && posted.Content == arrived.Content;
}

} // namespace

std::vector<ChatMessageOrSeparator>
ChatMessageExtensions::SeparateByDate(const std::vector<domain::ChatMessage>& messages)
{
    std::vector<ChatMessageOrSeparator> rows;
    if (messages.empty()) {
        return rows;
    }
    DateTime base = messages.front().PostedAt;
    int yearShown = YearOf(base);
    if (YearOf(messages.back().PostedAt) - yearShown >= 1) {
        rows.push_back(SeparatorAt(base, Separator::Year));
    }
    if (messages.back().PostedAt - base >= OneDay) {
        rows.push_back(SeparatorAt(base, Separator::DayOfMonth));
    }
    for (const domain::ChatMessage& message : messages) {
        if (const int year = YearOf(message.PostedAt); year > yearShown) {
            rows.push_back(SeparatorAt(message.PostedAt, Separator::Year));
            yearShown = year;
        }
        if (message.PostedAt - base >= OneDay) {
            rows.push_back(SeparatorAt(message.PostedAt, Separator::DayOfMonth));
            base = message.PostedAt;
        }
        rows.push_back({.Message = message});
    }
    return rows;
}

TimeSpan ChatMessageExtensions::ServerAhead(const ClockReading& answer,
                                            const std::vector<domain::ChatMessage>& page)
{
    // In spans from the moment the answer arrived, never in readings: a header may name any second of the
    // calendar, its last one too, after which there is no reading to name its end.
    const DateTime received = answer.ReceivedAt.ToUtc();
    std::optional<TimeSpan> newest;
    for (const domain::ChatMessage& message : page) {
        const TimeSpan posted = message.PostedAt.ToUtc() - received;
        newest = std::max(newest.value_or(posted), posted);
    }
    if (answer.ServerDate) {
        const TimeSpan second = answer.ServerDate->ToUtc() - received;
        const TimeSpan end = second + std::chrono::seconds(1);
        // A post is never made after the answer that holds it: a newer one proves the header wrong.
        if (!newest || *newest < end) {
            const TimeSpan start = newest ? std::max(*newest, second) : second;
            return start + (end - start) / 2;
        }
    }
    // Without a header to trust the clocks are taken to agree, unless the newest post lies in this device's
    // future.
    return newest ? std::max(*newest, TimeSpan::zero()) : TimeSpan::zero();
}

ChatMessageExtensions::FirstPagePosts::FirstPagePosts(std::vector<domain::ChatMessage> page,
                                                      const DateTime& listeningSince, TimeSpan serverAhead,
                                                      Delivered delivered)
    : _posts(std::move(page))
    , _delivered(std::move(delivered))
    , _listeningSince(listeningSince.ToUtc())
    , _serverAhead(serverAhead)
{
    // Since then the channel would have delivered any post that the page holds.
    if (_delivered.Messages.empty() && _delivered.Since) {
        _listeningSince = std::min(_listeningSince, _delivered.Since->ToUtc());
    }
}

bool ChatMessageExtensions::FirstPagePosts::Take(const AddedMessage& message)
{
    const domain::ChatMessage& arrived = message.Message;
    if (message.Live && _toCome) {
        if (_toCome->empty() || !IsSameLine(_toCome->front(), arrived)) {
            return false;
        }
        _toCome->pop_front();
        return true;
    }
    const auto isSame = [&](const domain::ChatMessage& posted) {
        if (!message.Live) {
            return posted.Equals(arrived);
        }
        if (!IsSameLine(posted, arrived)) {
            return false;
        }
        // Where the post lies, by this device's clock, from the moment the room began to listen and from the
        // message's arrival. Spans, for the server's clock may lie any distance away.
        const DateTime at = posted.PostedAt.ToUtc();
        const TimeSpan sinceListening = (at - _listeningSince) - _serverAhead;
        const TimeSpan afterArrival = (at - arrived.PostedAt.ToUtc()) - _serverAhead;
        return sinceListening >= -TimeSpan(ClockTolerance) && afterArrival <= TimeSpan(ClockTolerance);
    };
    const auto found = std::ranges::find_if(_posts, isSame);
    if (found == _posts.end()) {
        return false;
    }
    _posts.erase(found);
    return true;
}

void ChatMessageExtensions::FirstPagePosts::DropFrom(std::vector<AddedMessage>& added)
{
    if (LineUp(added)) {
        return;
    }
    std::erase_if(added, [this](const AddedMessage& message) { return Take(message); });
}

bool ChatMessageExtensions::FirstPagePosts::LineUp(std::vector<AddedMessage>& added)
{
    const std::vector<domain::ChatMessage>& delivered = _delivered.Messages;
    if (delivered.empty()) {
        return false;
    }
    // What the channel can deliver: the posts of others, oldest first.
    std::vector<const domain::ChatMessage*> posts;
    for (const domain::ChatMessage& post : _posts) {
        if (!post.IsMyPost) {
            posts.push_back(&post);
        }
    }
    std::vector<std::size_t> live;
    for (std::size_t index = 0; index < added.size(); ++index) {
        if (added[index].Live) {
            live.push_back(index);
        }
    }
    const domain::ChatMessage& lastArrival = delivered.back();
    // Where the delivered messages end on the page, and how many live ones follow them there.
    std::optional<std::pair<std::size_t, std::size_t>> lined;
    for (std::size_t end = 0; end < posts.size(); ++end) {
        const domain::ChatMessage& lastPost = *posts[end];
        // How much later than `arrivedAt` a post would have arrived, going by the last delivered post and its
        // arrival. Spans alone: the spans between posts are the server's own, whatever its clock says.
        const auto lateness = [&](const domain::ChatMessage& post, const DateTime& arrivedAt) {
            return (post.PostedAt.ToUtc() - lastPost.PostedAt.ToUtc()) -
                   (arrivedAt.ToUtc() - lastArrival.PostedAt.ToUtc());
        };
        const auto arrivedSo = [&](const domain::ChatMessage& post, const domain::ChatMessage& arrival) {
            return IsSameLine(post, arrival) &&
                   std::chrono::abs(lateness(post, arrival.PostedAt)) <= TimeSpan(DeliverySpread);
        };
        const std::size_t shared = std::min(delivered.size(), end + 1);
        bool holdsDelivered = true;
        for (std::size_t back = 0; holdsDelivered && back < shared; ++back) {
            holdsDelivered = arrivedSo(*posts[end - back], delivered[delivered.size() - 1 - back]);
        }
        // A post made while the channel delivered everything is among what it delivered.
        if (!holdsDelivered ||
            (end >= shared && _delivered.Since &&
             lateness(*posts[end - shared], *_delivered.Since) > TimeSpan(DeliverySpread))) {
            continue;
        }
        std::size_t held = 0;
        while (end + 1 + held < posts.size() && held < live.size() &&
               arrivedSo(*posts[end + 1 + held], added[live[held]].Message)) {
            ++held;
        }
        // The page was read at one moment: it holds the messages that arrived while it loaded up to one, and
        // none after it, or all of them and posts whose messages are still to come.
        const bool ordered = end + 1 + held == posts.size() || held == live.size();
        if (ordered && (!lined || held >= lined->second)) {
            lined = std::pair(end, held);
        }
    }
    if (!lined) {
        return false;
    }
    const auto [end, held] = *lined;
    _toCome.emplace();
    for (std::size_t index = end + 1 + held; index < posts.size(); ++index) {
        _toCome->push_back(*posts[index]);
    }
    for (std::size_t taken = held; taken-- > 0;) {
        added.erase(added.begin() + static_cast<std::ptrdiff_t>(live[taken]));
    }
    return true;
}

} // namespace kemu::ui
