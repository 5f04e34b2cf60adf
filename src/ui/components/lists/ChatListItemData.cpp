/*
 * Supplies the texts, equality and hashes of the chat rows. Equality asks whether two rows stand
 * for the same room or post, while DrawsLike also compares what is drawn. Rows without a room or
 * message equal nothing and hash to 0.
 */
#include "ui/components/lists/ChatListItemData.h"

#include "foundation/StringExtensions.h"
#include "foundation/localization/LocaleFormats.h"
#include "foundation/localization/LocalizationSettings.h"
#include "ui/components/display/DateTimeExtensions.h"
#include "ui/kit/theme/Theme.h"

#include <QHashFunctions>

namespace kemu::ui {

QString ChatRoomListItemData::Message() const
{
    return ChatRoom() ? StringExtensions::Shortened(ChatRoom()->Message, Theme::MostShownInOneLine)
                      : QString();
}

bool ChatRoomListItemData::operator==(const ChatRoomListItemData& other) const
{
    // A row without a room does not even equal itself, so a search for one finds nothing.
    return ChatRoom() && other.ChatRoom() && ChatRoom()->RoomId == other.ChatRoom()->RoomId;
}

std::size_t qHash(const ChatRoomListItemData& row, std::size_t seed)
{
    // Built from the id alone, as equality is: rows of one room must hash alike even when their
    // last messages differ.
    return row.ChatRoom() ? ::qHash(row.ChatRoom()->RoomId, seed) : 0;
}

bool ChatMessageListItemData::operator==(const ChatMessageListItemData& other) const
{
    return Item().Message && Item().Message == other.Item().Message;
}

bool ChatMessageListItemData::DrawsLike(const ChatMessageListItemData& other) const
{
    // Compares the optionals whole, so two separators of the same date and type can match here
    // although operator== denies it.
    return Item().Message == other.Item().Message && Item().Separator == other.Item().Separator &&
           Item().SeparatorViewType == other.Item().SeparatorViewType && _measure == other._measure;
}

QString ChatMessageListItemData::Text() const
{
    // The separator is tested first, so a line that held both would show its date.
    if (const auto& separator = Item().Separator) {
        return Item().SeparatorViewType == ChatMessageOrSeparator::SeparateType::Year
                   ? DateTimeExtensions::ToSelectedLocaleShortYearString(*separator)
                   : DateTimeExtensions::ToSelectedLocaleShortDateString(*separator);
    }
    if (!Item().Message) {
        return {};
    }
    // Tests for null, not for empty: a piece that is empty but not null is drawn as empty instead
    // of bringing back the whole message.
    return _measure.Text.isNull() ? Item().Message->Content : _measure.Text;
}

QString ChatMessageListItemData::Time() const
{
    if (!Item().Message) {
        return {};
    }
    return LocaleFormats::ToTimeString(LocalizationSettings::SelectedLocale().Culture(),
                                       Item().Message->PostedAt.ToLocal().ToQTime(), QLocale::ShortFormat);
}

std::size_t qHash(const ChatMessageListItemData& row, std::size_t seed)
{
    const auto& message = row.Item().Message;
    return message ? qHash(*message, seed) : 0;
}

} // namespace kemu::ui
