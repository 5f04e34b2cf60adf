/*
 * Turns messages into rows, putting year and date separators among them. It relies on the messages
 * being in order of time, as the first and last alone decide whether the list opens with
 * separators.
 */
#include "ui/screens/community/chat/ChatMessageExtensions.h"

#include <chrono>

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
    // A list that spans less than a day opens without a date.
    if (messages.back().PostedAt - base >= OneDay) {
        rows.push_back(SeparatorAt(base, Separator::DayOfMonth));
    }
    for (const domain::ChatMessage& message : messages) {
        if (const int year = YearOf(message.PostedAt); year > yearShown) {
            rows.push_back(SeparatorAt(message.PostedAt, Separator::Year));
            yearShown = year;
        }
        // With messages at 0, 23 and 25 hours, the first and third get a date. The base then moves
        // to 25, so the next date needs a message at 49 hours or later.
        if (message.PostedAt - base >= OneDay) {
            rows.push_back(SeparatorAt(message.PostedAt, Separator::DayOfMonth));
            base = message.PostedAt;
        }
        rows.push_back({.Message = message});
    }
    return rows;
}

} // namespace kemu::ui
