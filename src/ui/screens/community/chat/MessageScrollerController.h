#pragma once

#include "domain/social/Chat.h"
#include "ui/components/Notify.h"
#include "ui/components/lists/ChatListItemData.h"
#include "ui/components/lists/ScrollerController.h"
#include "ui/screens/community/chat/MessageText.h"

#include <QHash>

namespace kemu::ui {

/// The lines of a chat, oldest first: older messages by a pull at the top. Each line is as high as its text
/// needs, measured once when it is first shown at the list's width, so that scrolling measures nothing. A
/// message of more than a few lines takes several list lines, each drawing a piece of its text: a text item
/// lays its whole text out whenever the list makes it, and so stays short however long the message is. A
/// long message is laid out on a pool thread, so that no frame waits for it: until then it shows the pieces
/// of its start in a bubble that stays open below, and the list keeps its place when the rest joins.
class MessageScrollerController : public kemu::ui::ScrollerController<ChatMessageListItemData>
{
public:
    using Messages = std::vector<domain::ChatMessage>;

    static constexpr float MinItemHeight = 40;
    static constexpr float DateSeparatorHeight = 30;
    /// Around the text inside its bubble.
    static constexpr float BubblePaddingX = 12;
    static constexpr float BubblePaddingY = 8;
    /// The time below the bubble and the gap to the next line.
    static constexpr float DateTextHeight = 15;
    static constexpr float LineGap = 8;
    /// A bubble takes at most this share of the list's width.
    static constexpr float BubbleShare = 0.75F;
    /// Given to a text beyond the width it was measured at, so that rounding never wraps it again.
    static constexpr float TextSlack = 1;
    /// The most lines of text that one list line draws.
    static constexpr int LinesPerPiece = 12;
    /// A text up to this long is laid out at once; of a longer one, this much at first, and the whole of it
    /// on a pool thread.
    static constexpr qsizetype LaidOutAtOnce = 2'000;

    MessageScrollerController();

    /// All messages shown, oldest first, with the ones before them; awaited on a pull at the top.
    std::function<Task<Messages>()> OnLoadNext;
    std::function<bool()> hasNextPage;
    /// Turns the first load's spinner on and off.
    std::function<void(bool)> OnListLoading;

    void ShowListLoading() override { Notify(OnListLoading, true); }
    void CloseListLoading() override { Notify(OnListLoading, false); }

    /// The messages shown, oldest first.
    const Messages& AllMessages() const { return _messages; }

    /// Shows these messages with their dates in place of all lines.
    void ReplaceMessages(Messages messages);
    /// Adds a message at the end and scrolls it into view from below.
    void AddNewRow(domain::ChatMessage message);
    /// Measures the lines again for a list of this width; does nothing while it stays the same.
    void SetListWidth(float width);
    void ClearAll() override;
    void OnBeginDrag() override;

    /// The index of the message's line, or -1.
    int FindMessage(const domain::ChatMessage& message) const;

protected:
    bool EnablePullToLoadNextPage() const override { return true; }
    bool EnablePullToRefresh() const override { return false; }
    bool HasNextPage() const override { return hasNextPage && hasNextPage(); }
    bool ReplaceAllWhenLoadNext() const override { return true; }

private:
    Task<Data> LoadOlder();
    /// A text, laid out whole, or only its start while the whole is laid out on a pool thread.
    struct LaidOutText
    {
        MessageText Text;
        bool Whole = true;
    };

    Data RowsOf(const Messages& messages);
    const LaidOutText& LaidOut(const QString& text);
    /// The width that a bubble's text is laid out at.
    qreal TextWidth() const;
    Task<> LayOutInBackground(QString text, qreal width);
    /// Shows the rows again with what is now laid out, keeping the list's place and the cells of the lines
    /// that stay.
    void ShowLaidOut();

    Messages _messages;
    /// The messages were shown at the end, or one was added there, and the player has not moved the list
    /// since: a text laid out meanwhile keeps the end in view.
    bool _followsEnd = false;
    float _listWidth = 0;
    /// By content: a text is laid out once for each width.
    QHash<QString, LaidOutText> _laidOut;
};

} // namespace kemu::ui
