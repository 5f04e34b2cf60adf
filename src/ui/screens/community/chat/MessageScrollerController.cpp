#include "ui/screens/community/chat/MessageScrollerController.h"

#include "ui/kit/theme/Theme.h"
#include "ui/screens/community/chat/ChatMessageExtensions.h"

#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kemu::ui {

namespace {

/// Until the view tells its width: that of the smallest phone.
constexpr float FallbackListWidth = 360;

/// As a wrapped body text lays out `text` in lines of at most `width`.
QSizeF TextSize(const QString& text, qreal width)
{
    QTextLayout layout(text, Theme::CurrentTypeface().Font(Theme::SizeBody, QFont::Normal));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal height = 0;
    qreal widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return {std::min(std::ceil(widest), width), std::ceil(height)};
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
    _textSizes.clear();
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
    std::vector<ChatMessageOrSeparator> lines = ChatMessageExtensions::SeparateByDate(messages);
    Data rows;
    rows.reserve(lines.size());
    for (ChatMessageOrSeparator& line : lines) {
        const ChatLineMeasure measure = Measure(line);
        rows.emplace_back(std::move(line), measure);
    }
    return rows;
}

ChatLineMeasure MessageScrollerController::Measure(const ChatMessageOrSeparator& line)
{
    const float listWidth = _listWidth > 0 ? _listWidth : FallbackListWidth;
    if (line.IsSeparator() || !line.Message) {
        return {.TextWidth = listWidth, .Height = DateSeparatorHeight};
    }
    const QString& text = line.Message->Content;
    auto size = _textSizes.constFind(text);
    if (size == _textSizes.constEnd()) {
        const qreal textWidth = std::max<qreal>(1, listWidth * BubbleShare - 2 * BubblePaddingX);
        size = _textSizes.insert(text, TextSize(text, textWidth));
    }
    const auto width = static_cast<float>(size->width());
    const float bubble = std::max(MinItemHeight, static_cast<float>(size->height()) + 2 * BubblePaddingY);
    return {.TextWidth = width + TextSlack,
            .BubbleWidth = width + 2 * BubblePaddingX,
            .BubbleHeight = bubble,
            .Height = bubble + DateTextHeight + LineGap};
}

} // namespace kemu::ui
