#pragma once

#include "domain/social/Chat.h"
#include "ui/components/lists/ScrollerItemData.h"
#include "ui/components/players/PlayerValue.h"

#include <QObject>
#include <QSizeF>

namespace kemu::ui {

/// Two are equal when their rooms' ids are.
class ChatRoomListItemData : public ScrollerListItemBase<std::shared_ptr<domain::ChatInfo>>
{
    Q_GADGET
    Q_PROPERTY(float itemHeight READ ItemHeight CONSTANT)
    Q_PROPERTY(kemu::ui::PlayerValue player READ Partner CONSTANT)
    Q_PROPERTY(QString message READ Message CONSTANT)
    Q_PROPERTY(int unReadCount READ UnReadCount CONSTANT)
    Q_PROPERTY(int roomId READ RoomId CONSTANT)
    Q_PROPERTY(bool isEdit READ IsEdit CONSTANT)

public:
    using ScrollerListItemBase::ScrollerListItemBase;

    static constexpr float ItemHeight() { return 100; }
    const std::shared_ptr<domain::ChatInfo>& ChatRoom() const { return Item(); }

    bool operator==(const ChatRoomListItemData& other) const;

private:
    PlayerValue Partner() const { return {ChatRoom() ? ChatRoom()->Player : nullptr}; }
    /// Cut off, with an ellipsis, far past what its one line shows.
    QString Message() const;
    int UnReadCount() const { return ChatRoom() ? ChatRoom()->UnReadCount : 0; }
    int RoomId() const { return ChatRoom() ? ChatRoom()->RoomId : 0; }
    bool IsEdit() const { return ChatRoom() && ChatRoom()->IsEdit; }
};

std::size_t qHash(const ChatRoomListItemData& row, std::size_t seed = 0);

/// A line of a chat: a message, or the date above the messages of a day or a year.
struct ChatMessageOrSeparator
{
    enum class SeparateType
    {
        Year = 0,
        DayOfMonth = 1,
    };

    std::optional<domain::ChatMessage> Message = std::nullopt;
    std::optional<DateTime> Separator = std::nullopt;
    SeparateType SeparatorViewType = SeparateType::Year;

    bool IsSeparator() const { return Separator.has_value(); }
};

/// How a line of a chat is drawn, as its list measured it: the height of the whole line, and for a message
/// the width of its text and the size of the bubble around it. A long message takes several lines, each with
/// a piece of its text and of its bubble: the first opens the bubble, the last closes it and has the time.
struct ChatLineMeasure
{
    /// The height of a line that has not been measured.
    static constexpr float UnmeasuredHeight = 40;

    float TextWidth = 0;
    float BubbleWidth = 0;
    float BubbleHeight = 0;
    float Height = UnmeasuredHeight;
    /// The piece of the message's text as it is drawn; all of it, as written, when null.
    QString Text;
    /// Where the text stands in the bubble's piece.
    float TextY = 0;
    bool OpensBubble = true;
    bool ClosesBubble = true;

    bool operator==(const ChatLineMeasure&) const = default;
};

/// Two are equal when they are the same post. A separator equals nothing.
class ChatMessageListItemData : public ScrollerListItemBase<ChatMessageOrSeparator>
{
    Q_GADGET
    Q_PROPERTY(float itemHeight READ ItemHeight CONSTANT)
    Q_PROPERTY(float textWidth READ TextWidth CONSTANT)
    Q_PROPERTY(float bubbleWidth READ BubbleWidth CONSTANT)
    Q_PROPERTY(float bubbleHeight READ BubbleHeight CONSTANT)
    Q_PROPERTY(float textY READ TextY CONSTANT)
    Q_PROPERTY(bool opensBubble READ OpensBubble CONSTANT)
    Q_PROPERTY(bool closesBubble READ ClosesBubble CONSTANT)
    Q_PROPERTY(bool isSeparator READ IsSeparator CONSTANT)
    Q_PROPERTY(bool isMine READ IsMine CONSTANT)
    /// The message or its piece, or the date of a separator.
    Q_PROPERTY(QString text READ Text CONSTANT)
    /// When the message was posted, in the selected language's short form.
    Q_PROPERTY(QString time READ Time CONSTANT)

public:
    static constexpr float UnmeasuredHeight = ChatLineMeasure::UnmeasuredHeight;

    explicit ChatMessageListItemData(ChatMessageOrSeparator line = {}, ChatLineMeasure measure = {})
        : ScrollerListItemBase(std::move(line))
        , _measure(measure)
    {}

    float ItemHeight() const { return _measure.Height; }
    float TextWidth() const { return _measure.TextWidth; }
    float BubbleWidth() const { return _measure.BubbleWidth; }
    float BubbleHeight() const { return _measure.BubbleHeight; }
    float TextY() const { return _measure.TextY; }
    bool OpensBubble() const { return _measure.OpensBubble; }
    bool ClosesBubble() const { return _measure.ClosesBubble; }
    const ChatMessageOrSeparator& ChatMsgOrSeparator() const { return Item(); }
    QString Text() const;

    bool operator==(const ChatMessageListItemData& other) const;
    /// The same line, drawn the same: the same post or date, measured alike.
    bool DrawsLike(const ChatMessageListItemData& other) const;

private:
    bool IsSeparator() const { return Item().IsSeparator(); }
    bool IsMine() const { return Item().Message && Item().Message->IsMyPost; }
    QString Time() const;

    ChatLineMeasure _measure;
};

std::size_t qHash(const ChatMessageListItemData& row, std::size_t seed = 0);

} // namespace kemu::ui
