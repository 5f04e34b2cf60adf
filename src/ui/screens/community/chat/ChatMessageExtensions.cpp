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
                                                      const DateTime& listeningSince, TimeSpan serverAhead)
    : _posts(std::move(page))
    , _listeningSince(listeningSince.ToUtc())
    , _serverAhead(serverAhead)
{}

bool ChatMessageExtensions::FirstPagePosts::Take(const AddedMessage& message)
{
    const domain::ChatMessage& arrived = message.Message;
    const auto isSame = [&](const domain::ChatMessage& posted) {
        if (!message.Live) {
            return posted.Equals(arrived);
        }
        if (posted.RoomId != arrived.RoomId || !posted.PostedBy || !arrived.PostedBy ||
            posted.PostedBy->ID != arrived.PostedBy->ID || posted.Content != arrived.Content) {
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
    std::erase_if(added, [this](const AddedMessage& message) { return Take(message); });
}

} // namespace kemu::ui
