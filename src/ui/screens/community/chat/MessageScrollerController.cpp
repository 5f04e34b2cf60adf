#include "ui/screens/community/chat/MessageScrollerController.h"

#include "platform/Background.h"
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

/// Where `rows` are the `shown` ones, each drawn alike, with one run of rows put in among them: where the run
/// starts and how many rows it holds.
std::optional<std::pair<std::size_t, std::size_t>> JoinedRun(const MessageScrollerController::Data& shown,
                                                             const MessageScrollerController::Data& rows)
{
    if (rows.size() < shown.size()) {
        return std::nullopt;
    }
    std::size_t before = 0;
    while (before < shown.size() && shown[before].DrawsLike(rows[before])) {
        ++before;
    }
    const std::size_t added = rows.size() - shown.size();
    for (std::size_t index = before; index < shown.size(); ++index) {
        if (!shown[index].DrawsLike(rows[index + added])) {
            return std::nullopt;
        }
    }
    return std::pair(before, added);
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
    _followsEnd = false;
    co_return RowsOf(_messages);
}

void MessageScrollerController::ReplaceMessages(Messages messages)
{
    _messages = std::move(messages);
    _followsEnd = true;
    ReplaceData(RowsOf(_messages));
}

void MessageScrollerController::AddNewRow(domain::ChatMessage message)
{
    _messages.push_back(std::move(message));
    _followsEnd = true;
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
    _followsEnd = false;
    ScrollerController::ClearAll();
}

void MessageScrollerController::OnBeginDrag()
{
    _followsEnd = false;
    ScrollerControllerBase::OnBeginDrag();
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
        const LaidOutText& laidOut = LaidOut(line.Message->Content);
        const MessageText& text = laidOut.Text;
        const std::size_t count = text.Pieces.size();
        for (std::size_t index = 0; index < count; ++index) {
            const MessageTextPiece& piece = text.Pieces[index];
            const bool opens = index == 0;
            const bool closes = index + 1 == count && laidOut.Whole;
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

qreal MessageScrollerController::TextWidth() const
{
    return std::max<qreal>(1, ListWidthOr(_listWidth) * BubbleShare - 2 * BubblePaddingX);
}

const MessageScrollerController::LaidOutText& MessageScrollerController::LaidOut(const QString& text)
{
    auto laidOut = _laidOut.constFind(text);
    if (laidOut != _laidOut.constEnd()) {
        return *laidOut;
    }
    const QFont font = Theme::CurrentTypeface().Font(Theme::SizeBody, QFont::Normal);
    if (text.size() <= LaidOutAtOnce) {
        return *_laidOut.insert(text, {.Text = LayOutMessageText(text, font, TextWidth(), LinesPerPiece)});
    }
    // The whole on the pool while its start is laid out here; it ends on a later turn of the event loop.
    Forget(LayOutInBackground(text, TextWidth()));
    // Its start, but for the last piece, whose last line may go on past the start.
    qsizetype start = LaidOutAtOnce;
    if (text[start - 1].isHighSurrogate()) {
        --start;
    }
    MessageText begun = LayOutMessageText(text.first(start), font, TextWidth(), LinesPerPiece);
    if (begun.Pieces.size() > 1) {
        begun.Pieces.pop_back();
    }
    return *_laidOut.insert(text, {.Text = std::move(begun), .Whole = false});
}

Task<> MessageScrollerController::LayOutInBackground(QString text, qreal width)
{
    MessageText whole = co_await RunInBackground(
        [text, width, font = Theme::CurrentTypeface().Font(Theme::SizeBody, QFont::Normal)] {
            return LayOutMessageText(text, font, width, LinesPerPiece);
        });
    // The list's width changed meanwhile: the text is laid out again at the new one.
    const auto laidOut = _laidOut.find(text);
    if (width != TextWidth() || laidOut == _laidOut.end() || laidOut->Whole) {
        co_return;
    }
    *laidOut = {.Text = std::move(whole)};
    if (std::ranges::any_of(
            _messages, [&text](const domain::ChatMessage& message) { return message.Content == text; })) {
        ShowLaidOut();
    }
}

void MessageScrollerController::ShowLaidOut()
{
    // The view stays at the end, and goes on to it where a message was just added there. Otherwise it keeps
    // the line at its top where it was below the start of its message: the pieces shown before the rest
    // joined stay as they were.
    const float position = CurrentScrollPosition();
    const float range = ContentSize() - static_cast<float>(ViewPortSize().height());
    const bool atEnd = _followsEnd || range <= 0 || position >= range - 1;
    const int top = RowAt(position);
    std::optional<domain::ChatMessage> anchor;
    float below = position - RowStart(top);
    if (top < GetNumberOfCells() && Items()[static_cast<std::size_t>(top)].ChatMsgOrSeparator().Message) {
        anchor = Items()[static_cast<std::size_t>(top)].ChatMsgOrSeparator().Message;
        below = position - RowStart(FindMessage(*anchor));
    }
    // Where the rest of a message joins the pieces of its start, only the rest is new to the view, and the
    // lines that it shows keep their cells instead of being made and laid out again.
    Data rows = RowsOf(_messages);
    const std::optional<std::pair<std::size_t, std::size_t>> joined = JoinedRun(Items(), rows);
    if (joined) {
        const auto first = rows.begin() + static_cast<std::ptrdiff_t>(joined->first);
        InsertData(static_cast<int>(joined->first),
                   Data(std::make_move_iterator(first),
                        std::make_move_iterator(first + static_cast<std::ptrdiff_t>(joined->second))));
    } else {
        ReplaceData(std::move(rows));
    }
    const float newRange = std::max(0.0F, ContentSize() - static_cast<float>(ViewPortSize().height()));
    const int row = anchor ? std::max(FindMessage(*anchor), 0) : top;
    const float offset = atEnd ? newRange : RowStart(row) + below;
    if (joined) {
        ReDrawInPlace(offset);
    } else {
        ReDraw(newRange > 0 ? offset / newRange : 1);
    }
}

} // namespace kemu::ui
