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
    : _page(std::move(page))
    , _taken(_page.size(), false)
    , _delivered(std::move(delivered))
    , _listeningSince(listeningSince.ToUtc())
    , _serverAhead(serverAhead)
{
    // Since then the channel would have delivered any post that the page holds.
    if (_delivered.Messages.empty() && _delivered.Since) {
        DateTime since = _delivered.Since->ToUtc();
        if (!_delivered.Breaks.empty()) {
            since = std::max(since, _delivered.Breaks.back().To.ToUtc());
        }
        _listeningSince = std::min(_listeningSince, since);
    }
}

bool ChatMessageExtensions::FirstPagePosts::TakeFirst(
    const std::function<bool(const domain::ChatMessage&)>& fits)
{
    for (std::size_t index = 0; index < _page.size(); ++index) {
        if (!_taken[index] && fits(_page[index])) {
            _taken[index] = true;
            return true;
        }
    }
    return false;
}

bool ChatMessageExtensions::FirstPagePosts::ArrivedAfter(const domain::ChatMessage& posted,
                                                         const domain::ChatMessage& arrived,
                                                         const DateTime& from) const
{
    if (!IsSameLine(posted, arrived)) {
        return false;
    }
    // Where the post lies, by this device's clock, from `from` and from the message's arrival. Spans, for the
    // server's clock may lie any distance away.
    const DateTime at = posted.PostedAt.ToUtc();
    const TimeSpan sinceFrom = (at - from.ToUtc()) - _serverAhead;
    const TimeSpan afterArrival = (at - arrived.PostedAt.ToUtc()) - _serverAhead;
    return sinceFrom >= -TimeSpan(ClockTolerance) && afterArrival <= TimeSpan(ClockTolerance);
}

bool ChatMessageExtensions::FirstPagePosts::Take(const AddedMessage& message)
{
    const domain::ChatMessage& arrived = message.Message;
    if (!message.Live) {
        return TakeFirst([&](const domain::ChatMessage& posted) { return posted.Equals(arrived); });
    }
    if (_toCome) {
        if (_toCome->empty() || !IsSameLine(_page[_toCome->front()], arrived)) {
            return false;
        }
        _taken[_toCome->front()] = true;
        _toCome->pop_front();
        return true;
    }
    return TakeFirst(
        [&](const domain::ChatMessage& posted) { return ArrivedAfter(posted, arrived, _listeningSince); });
}

void ChatMessageExtensions::FirstPagePosts::DropFrom(std::vector<AddedMessage>& added)
{
    // What was sent from here is never among what the channel delivers.
    std::erase_if(added, [this](const AddedMessage& message) { return !message.Live && Take(message); });
    if (!LineUp(added)) {
        std::erase_if(added, [this](const AddedMessage& message) { return Take(message); });
    }
}

std::vector<domain::ChatMessage>
ChatMessageExtensions::FirstPagePosts::Unshown(const std::vector<domain::ChatMessage>& shown,
                                               std::vector<AddedMessage> arrived)
{
    for (const domain::ChatMessage& message : shown) {
        Take({.Message = message});
    }
    if (!LineUp(arrived)) {
        // Each message delivered is the post that the clock says, and so is each that arrived meanwhile.
        const DateTime from = _delivered.Since.value_or(_listeningSince);
        for (const domain::ChatMessage& line : _delivered.Messages) {
            TakeFirst([&](const domain::ChatMessage& posted) { return ArrivedAfter(posted, line, from); });
        }
        for (const AddedMessage& message : arrived) {
            Take(message);
        }
    }
    std::vector<domain::ChatMessage> unshown;
    for (std::size_t index = 0; index < _page.size(); ++index) {
        if (!_taken[index]) {
            unshown.push_back(_page[index]);
        }
    }
    return unshown;
}

bool ChatMessageExtensions::FirstPagePosts::LineUp(std::vector<AddedMessage>& added)
{
    const std::vector<domain::ChatMessage>& delivered = _delivered.Messages;
    if (delivered.empty()) {
        return false;
    }
    // What the channel can deliver: the posts of others, oldest first.
    std::vector<std::size_t> posts;
    for (std::size_t index = 0; index < _page.size(); ++index) {
        if (!_page[index].IsMyPost) {
            posts.push_back(index);
        }
    }
    std::vector<std::size_t> live;
    for (std::size_t index = 0; index < added.size(); ++index) {
        if (added[index].Live) {
            live.push_back(index);
        }
    }
    const domain::ChatMessage& lastArrival = delivered.back();
    struct Lined
    {
        /// The page's posts that delivered messages and live ones turned out to be.
        std::vector<std::size_t> Taken;
        std::size_t Held = 0;
        std::deque<std::size_t> ToCome;
    };
    std::optional<Lined> lined;
    for (std::size_t end = 0; end < posts.size(); ++end) {
        const domain::ChatMessage& lastPost = _page[posts[end]];
        if (!IsSameLine(lastPost, lastArrival)) {
            continue;
        }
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
        // Whether the post would have arrived while the channel was down, in a break after the delivered
        // message `after` arrived and before `before` did.
        const auto madeInBreakBetween = [&](const domain::ChatMessage& post,
                                            const std::optional<DateTime>& after,
                                            const std::optional<DateTime>& before) {
            return std::ranges::any_of(_delivered.Breaks,
                                       [&](const application::INotificationCenter::Break& down) {
                                           return (!after || down.From.ToUtc() >= after->ToUtc()) &&
                                                  (!before || down.To.ToUtc() <= before->ToUtc()) &&
                                                  lateness(post, down.From) >= -TimeSpan(DeliverySpread) &&
                                                  lateness(post, down.To) <= TimeSpan(DeliverySpread);
                                       });
        };
        // Whether a post after the last delivered one was made while the channel was down since: it never
        // arrives. One made after the channel was back would arrive a moment after it was made.
        const auto madeInBreakSince = [&](const domain::ChatMessage& post) {
            return std::ranges::any_of(_delivered.Breaks,
                                       [&](const application::INotificationCenter::Break& down) {
                                           return down.From.ToUtc() >= lastArrival.PostedAt.ToUtc() &&
                                                  lateness(post, down.From) >= -TimeSpan(DeliverySpread) &&
                                                  lateness(post, down.To) <= TimeSpan(ClockTolerance);
                                       });
        };
        const auto arrivalOf = [&](std::ptrdiff_t line) -> std::optional<DateTime> {
            if (line < 0) {
                return _delivered.Since;
            }
            return delivered[static_cast<std::size_t>(line)].PostedAt;
        };
        Lined candidate;
        // Back from the end, each delivered message is a post, but for those made while the channel was down.
        auto post = static_cast<std::ptrdiff_t>(end);
        auto line = static_cast<std::ptrdiff_t>(delivered.size()) - 1;
        bool holds = true;
        for (; holds && post >= 0 && line >= 0; --post) {
            const domain::ChatMessage& posted = _page[posts[static_cast<std::size_t>(post)]];
            if (arrivedSo(posted, delivered[static_cast<std::size_t>(line)])) {
                candidate.Taken.push_back(posts[static_cast<std::size_t>(post)]);
                --line;
            } else {
                holds = madeInBreakBetween(posted, arrivalOf(line), arrivalOf(line + 1));
            }
        }
        // What was delivered before the page's first post is older than the page.
        if (holds && line >= 0) {
            holds = lateness(_page.front(), delivered[static_cast<std::size_t>(line)].PostedAt) >=
                    -TimeSpan(DeliverySpread);
        }
        // Any post older than those was made before the channel delivered everything, or while it was down.
        for (; holds && post >= 0; --post) {
            const domain::ChatMessage& posted = _page[posts[static_cast<std::size_t>(post)]];
            holds = !_delivered.Since || lateness(posted, *_delivered.Since) <= TimeSpan(DeliverySpread) ||
                    madeInBreakBetween(posted, _delivered.Since, arrivalOf(line + 1));
        }
        if (!holds) {
            continue;
        }
        std::size_t next = end + 1;
        while (next < posts.size() && candidate.Held < live.size()) {
            const domain::ChatMessage& posted = _page[posts[next]];
            if (arrivedSo(posted, added[live[candidate.Held]].Message)) {
                candidate.Taken.push_back(posts[next]);
                ++candidate.Held;
            } else if (!madeInBreakSince(posted)) {
                break;
            }
            ++next;
        }
        // The page was read at one moment: it holds the messages that arrived while it loaded up to one, and
        // none after it, or all of them and posts whose messages are still to come.
        if (next < posts.size() && candidate.Held < live.size()) {
            continue;
        }
        for (; next < posts.size(); ++next) {
            if (!madeInBreakSince(_page[posts[next]])) {
                candidate.ToCome.push_back(posts[next]);
            }
        }
        // Where several places fit, the one that holds the most live messages, and of those the earliest: a
        // later one would take the posts between for delivered ones, and show their pushes again.
        if (!lined || candidate.Held > lined->Held) {
            lined = std::move(candidate);
        }
    }
    if (!lined) {
        return false;
    }
    for (const std::size_t index : lined->Taken) {
        _taken[index] = true;
    }
    _toCome = std::move(lined->ToCome);
    std::size_t taken = lined->Held;
    while (taken-- > 0) {
        added.erase(added.begin() + static_cast<std::ptrdiff_t>(live[taken]));
    }
    return true;
}

} // namespace kemu::ui
