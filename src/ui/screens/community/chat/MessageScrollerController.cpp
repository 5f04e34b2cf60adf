#include "ui/screens/community/chat/MessageScrollerController.h"

#include "ui/kit/theme/Theme.h"
#include "ui/screens/community/chat/ChatMessageExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kemu::ui {

namespace {

/// Until the view tells its width: that of the smallest phone.
constexpr float FallbackListWidth = 360;

float ListWidthOr(float told)
{
    return told > 0 ? told : FallbackListWidth;
}

} // namespace

MessageScrollerController::MessageScrollerController()
{
    InvertDirection = true;
    PullToLoadNext = [this] { return LoadOlder(); };
}

Task<MessageScrollerController::Data> MessageScrollerController::LoadOlder()
{
    if (!OnLoadNext) {
        co_return Data();
    }
    Messages messages = co_await OnLoadNext();
    if (messages.empty()) {
        co_return Data();
    }
    _messages = std::move(messages);
    co_return RowsOf(_messages);
}

void MessageScrollerController::ReplaceMessages(Messages messages)
{
    _messages = std::move(messages);
    ReplaceData(RowsOf(_messages));
}

void MessageScrollerController::AddNewRow(domain::ChatMessage message)
{
    _messages.push_back(std::move(message));
    ReplaceData(RowsOf(_messages));
    ReDraw(1);
    const int count = GetNumberOfCells();
    if (count >= 2) {
        JumpTo(count - 2, false, ViewAlignment::End);
    }
    JumpTo(count - 1, true, ViewAlignment::End);
}

void MessageScrollerController::ClearAll()
{
    _messages.clear();
    ScrollerController::ClearAll();
}

void MessageScrollerController::SetListWidth(float width)
{
    if (width <= 0 || width == _listWidth) {
        return;
    }
    _listWidth = width;
    _laidOut.clear();
    ReplaceData(RowsOf(_messages));
    const float range = ContentSize() - static_cast<float>(ViewPortSize().height());
    ReDraw(range > 0 ? CurrentScrollPosition() / range : 1);
}

int MessageScrollerController::FindMessage(const domain::ChatMessage& message) const
{
    return FindDataIndex(ChatMessageListItemData({.Message = message}));
}

MessageScrollerController::Data MessageScrollerController::RowsOf(const Messages& messages)
{
    const float listWidth = ListWidthOr(_listWidth);
    std::vector<ChatMessageOrSeparator> lines = ChatMessageExtensions::SeparateByDate(messages);
    Data rows;
    rows.reserve(lines.size());
    for (ChatMessageOrSeparator& line : lines) {
        if (line.IsSeparator() || !line.Message) {
            rows.emplace_back(std::move(line),
                              ChatLineMeasure{.TextWidth = listWidth, .Height = DateSeparatorHeight});
            continue;
        }
        const MessageText& text = LaidOut(line.Message->Content);
        const std::size_t count = text.Pieces.size();
        for (std::size_t index = 0; index < count; ++index) {
            const MessageTextPiece& piece = text.Pieces[index];
            const bool opens = index == 0;
            const bool closes = index + 1 == count;
            const float top = opens ? BubblePaddingY : 0;
            const float bottom = closes ? BubblePaddingY : 0;
            // A bubble of one piece keeps its least height, with its text in the middle.
            const float bubble = opens && closes ? std::max(MinItemHeight, piece.Height + top + bottom)
                                                 : piece.Height + top + bottom;
            rows.emplace_back(line,
                              ChatLineMeasure{.TextWidth = text.Width + TextSlack,
                                              .BubbleWidth = text.Width + 2 * BubblePaddingX,
                                              .BubbleHeight = bubble,
                                              .Height = bubble + (closes ? DateTextHeight + LineGap : 0),
                                              .Text = piece.Text,
                                              .TextY = top + (bubble - top - bottom - piece.Height) / 2,
                                              .OpensBubble = opens,
                                              .ClosesBubble = closes});
        }
    }
    return rows;
}

const MessageText& MessageScrollerController::LaidOut(const QString& text)
{
    auto laidOut = _laidOut.constFind(text);
    if (laidOut == _laidOut.constEnd()) {
        const float listWidth = ListWidthOr(_listWidth);
        const qreal width = std::max<qreal>(1, listWidth * BubbleShare - 2 * BubblePaddingX);
        laidOut = _laidOut.insert(
            text, LayOutMessageText(text, Theme::CurrentTypeface().Font(Theme::SizeBody, QFont::Normal),
                                    width, LinesPerPiece));
    }
    return *laidOut;
}

} // namespace kemu::ui
