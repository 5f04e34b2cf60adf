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
    const DateTime received = answer.ReceivedAt.ToUtc();
    std::optional<DateTime> newest;
    for (const domain::ChatMessage& message : page) {
        newest = std::max(newest.value_or(message.PostedAt.ToUtc()), message.PostedAt.ToUtc());
    }
    if (!answer.ServerDate) {
        // A post is never made after the answer that holds it.
        return newest && *newest > received ? *newest - received : TimeSpan::zero();
    }
    const DateTime second = answer.ServerDate->ToUtc();
    const DateTime end = second.Add(std::chrono::seconds(1));
    // A newest post beyond that second comes from a clock other than the header's.
    const DateTime start = newest && *newest > second && *newest < end ? *newest : second;
    return start.Add((end - start) / 2) - received;
}

ChatMessageExtensions::FirstPagePosts::FirstPagePosts(std::vector<domain::ChatMessage> page,
                                                      const DateTime& listeningSince, TimeSpan serverAhead)
    : _posts(std::move(page))
    , _earliest(listeningSince.ToUtc().Add(-ClockTolerance))
    , _serverAhead(serverAhead)
{}

bool ChatMessageExtensions::FirstPagePosts::Take(const AddedMessage& message)
{
    const domain::ChatMessage& arrived = message.Message;
    const auto isSame = [&](const domain::ChatMessage& posted) {
        if (!message.Live) {
            return posted.Equals(arrived);
        }
        const DateTime at = posted.PostedAt.ToUtc().Add(-_serverAhead);
        return posted.RoomId == arrived.RoomId && posted.PostedBy && arrived.PostedBy &&
               posted.PostedBy->ID == arrived.PostedBy->ID && posted.Content == arrived.Content &&
               at >= _earliest && at <= arrived.PostedAt.ToUtc().Add(ClockTolerance);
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
