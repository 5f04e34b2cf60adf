/*
 * Follows chat messages from plain data to drawn pixels. Messages first get date separators, then
 * a controller turns them into rows with measured heights, cutting long texts into pieces of at
 * most twelve lines that share one bubble. Very long texts show their start at once and receive
 * the rest from a background job, which the tests can hold back. The text layout is checked
 * against a real text item: each piece is drawn, and its height, line count, alignment and ink are
 * compared with the whole text or with single lines.
 */
#include "platform/Background.h"
#include "platform/Text.h"
#include "support/platform/Waiting.h"
#include "support/ui/QmlWindow.h"
#include "ui/kit/theme/Theme.h"
#include "ui/screens/community/chat/ChatMessageExtensions.h"
#include "ui/screens/community/chat/MessageScrollerController.h"
#include "ui/screens/community/chat/MessageText.h"

#include <QQmlProperty>
#include <QRegularExpression>
#include <QTextLayout>
#include <QThread>

#include <future>

namespace kemu::test {
namespace {

using Type = ui::ChatMessageOrSeparator::SeparateType;
using std::chrono::hours;

// Local midnight of the day plus `hour` hours.
DateTime At(int year, int month, int day, int hour)
{
    return DateTime(year, month, day, DateTimeKind::Local).Add(hours(hour));
}

// All messages share the same numbers and the same sender and differ only in time and text, so
// finding a message among them cannot rest on those numbers.
domain::ChatMessage Post(const DateTime& time, const QString& text = u"Hi"_s)
{
    return {1, text, time, domain::MakePlayer({.ID = 2}), 1};
}

/// "Y" and "D" for separators with their dates, "m" with the time for a message.
QStringList Describe(const std::vector<ui::ChatMessageOrSeparator>& lines)
{
    QStringList described;
    for (const auto& line : lines) {
        // A line holds either a separator date or a message, so this has to be asked before either
        // one is read.
        if (line.IsSeparator()) {
            described << (line.SeparatorViewType == Type::Year ? u"Y "_s : u"D "_s) +
                             line.Separator->ToString(u"MM-dd HH");
        } else {
            described << u"m "_s + line.Message->PostedAt.ToString(u"MM-dd HH");
        }
    }
    return described;
}

struct Case
{
    const char* Name;
    // In the order in which the messages are handed over, oldest first in each case below.
    std::vector<DateTime> Times;
    QStringList Lines;
};

class SeparateByDate : public testing::TestWithParam<Case>
{};

TEST_P(SeparateByDate, DatesEachDayAndEachYearOnce)
{
    std::vector<domain::ChatMessage> messages;
    for (const DateTime& time : GetParam().Times) {
        messages.push_back(Post(time));
    }
    EXPECT_EQ(Describe(ui::ChatMessageExtensions::SeparateByDate(messages)), GetParam().Lines);
}

// 23 hours apart gives no date at all, even across midnight, while 47 hours dates both messages,
// the first included. A new year dates both sides after only 14 hours. Days count from the last
// date shown: after 06-01 08, the message at 06-02 07 is 23 hours away and gets none, the one at
// 06-02 09 is 25 hours away and gets one, although it follows its neighbour by two hours. The
// names become test names, so they must be unique and purely alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Chat, SeparateByDate,
    testing::Values(
        Case{"None", {}, {}},
        Case{"WithinADayAcrossMidnight",
             {At(2026, 5, 4, 20), At(2026, 5, 5, 19)},
             {u"m 05-04 20"_s, u"m 05-05 19"_s}},
        Case{"TwoDaysApart",
             {At(2026, 3, 1, 10), At(2026, 3, 3, 9)},
             {u"D 03-01 10"_s, u"m 03-01 10"_s, u"D 03-03 09"_s, u"m 03-03 09"_s}},
        Case{"OverNewYear",
             {At(2025, 12, 31, 20), At(2026, 1, 1, 10), At(2026, 1, 1, 11)},
             {u"Y 12-31 20"_s, u"m 12-31 20"_s, u"Y 01-01 10"_s, u"m 01-01 10"_s, u"m 01-01 11"_s}},
        Case{"DaysCountFromTheLastDateShown",
             {At(2026, 6, 1, 8), At(2026, 6, 2, 7), At(2026, 6, 2, 9)},
             {u"D 06-01 08"_s, u"m 06-01 08"_s, u"m 06-02 07"_s, u"D 06-02 09"_s, u"m 06-02 09"_s}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(MessageLines, AreAsHighAsTheirTextAndKeepTheirMeasureAcrossRebuilds)
{
    const auto list = ui::MakeViewModel<ui::MessageScrollerController>();
    list->SetListWidth(390);
    // 30 characters eight times over, 240 in all, too long for one line at this width.
    const QString longText = QString(u"Triple twenty, then the bull. "_s).repeated(8);
    list->ReplaceMessages({Post(At(2026, 1, 5, 10), u"Hi"_s), Post(At(2026, 1, 5, 11), longText)});
    ASSERT_EQ(list->GetNumberOfCells(), 2);
    const float shortLine = list->GetCellViewSize(0);
    const float longLine = list->GetCellViewSize(1);
    EXPECT_GE(shortLine, ui::MessageScrollerController::MinItemHeight);
    EXPECT_GT(longLine, shortLine + 40);
    EXPECT_EQ(list->ContentSize(), shortLine + longLine);
    EXPECT_LE(list->Items()[1].TextWidth(), 390 * ui::MessageScrollerController::BubbleShare);

    // Two days later than the others, so the rebuilt rows are date, short, long, date, new: the
    // long message moves from row 1 to row 2 and has to keep its height.
    list->AddNewRow(Post(At(2026, 1, 7, 10), u"Hi"_s));
    // Dates now stand above the first message and the new one.
    ASSERT_EQ(list->GetNumberOfCells(), 5);
    EXPECT_EQ(list->GetCellViewSize(3), ui::MessageScrollerController::DateSeparatorHeight);
    EXPECT_EQ(list->GetCellViewSize(4), shortLine);
    EXPECT_EQ(list->GetCellViewSize(2), longLine);

    list->SetListWidth(200);
    EXPECT_GT(list->GetCellViewSize(2), longLine) << "A narrower list wraps the text again.";
}

TEST(MessageLines, AMessageOfManyLinesTakesRowsThatOpenOneBubbleCloseItAndAreFoundAtItsStart)
{
    const auto list = ui::MakeViewModel<ui::MessageScrollerController>();
    list->SetListWidth(390);
    // 29 lines with a break and one without make 30, with no empty line at the end.
    const domain::ChatMessage lines = Post(At(2026, 1, 5, 11), QString(u"x\n"_s).repeated(29) + u"x"_s);
    list->ReplaceMessages({Post(At(2026, 1, 5, 10)), lines, Post(At(2026, 1, 5, 12))});
    // 30 lines in pieces of 12, 12 and 6, between two short messages.
    ASSERT_EQ(list->GetNumberOfCells(), 5);
    const auto& rows = list->Items();
    QStringList pieces;
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(rows[row].OpensBubble(), row == 1) << row;
        EXPECT_EQ(rows[row].ClosesBubble(), row == 3) << row;
        EXPECT_EQ(rows[row].BubbleWidth(), rows[1].BubbleWidth()) << "One bubble, one width.";
        pieces << rows[row].Text();
    }
    // The break between two pieces belongs to neither of them, so joining with a line feed
    // restores the message.
    EXPECT_EQ(pieces.join(u'\n'), lines.Content);
    // Both pieces have twelve lines, so they differ only by the padding above the first one.
    EXPECT_EQ(rows[1].BubbleHeight() - rows[2].BubbleHeight(), ui::MessageScrollerController::BubblePaddingY);
    // Only the row that closes the bubble has room below it for the time and the gap to the next
    // message.
    EXPECT_EQ(rows[3].ItemHeight() - rows[3].BubbleHeight(),
              ui::MessageScrollerController::DateTextHeight + ui::MessageScrollerController::LineGap);
    EXPECT_EQ(list->FindMessage(lines), 1);
    EXPECT_EQ(rows[0].ItemHeight(), rows[4].ItemHeight()) << "A short message keeps one row.";
}

TEST(MessageLines, ALongMessageShowsItsStartInAnOpenBubbleAtOnceAndTheWholeOnceLaidOutInTheBackground)
{
    const auto list = ui::MakeViewModel<ui::MessageScrollerController>();
    list->SetListWidth(390);
    const QString english = u"Triple twenty, then the bull. "_s;
    // 62,000 / 30 gives 2,066 repeats, 61,980 characters without a single line break, so the
    // pieces join with nothing between them.
    const domain::ChatMessage longOne =
        Post(At(2026, 1, 5, 11), english.repeated(62'000 / static_cast<int>(english.size())));
    list->ReplaceMessages({Post(At(2026, 1, 5, 10)), longOne, Post(At(2026, 1, 5, 12))});
    const auto pieces = [&list] {
        QString joined;
        bool closed = false;
        for (const ui::ChatMessageListItemData& row : list->Items()) {
            // "Hi" has two characters, so this picks the rows of the long message only, and
            // `closed` ends up with the state of its last row.
            if (row.ChatMsgOrSeparator().Message && row.ChatMsgOrSeparator().Message->Content.size() > 2) {
                joined += row.Text();
                closed = row.ClosesBubble();
            }
        }
        return std::pair(joined, closed);
    };
    const auto [start, closedAtOnce] = pieces();
    EXPECT_TRUE(longOne.Content.startsWith(start));
    EXPECT_LE(start.size(), ui::MessageScrollerController::LaidOutAtOnce) << "Only its start is laid out.";
    EXPECT_FALSE(closedAtOnce) << "Its bubble stays open below.";
    EXPECT_EQ(list->Items().back().Text(), u"Hi"_s) << "The messages after it show meanwhile.";

    // The last row closes the bubble only when the rest has arrived, which makes it the sign that
    // the background job is done.
    WaitUntil([&] { return pieces().second; });
    EXPECT_EQ(pieces().first, longOne.Content);
    EXPECT_EQ(list->FindMessage(longOne), 1);
    EXPECT_EQ(list->Items().back().Text(), u"Hi"_s);
}

/// Keeps every thread of the background pool busy while it lives, so that a job started meanwhile waits.
class HeldPool
{
public:
    HeldPool()
    {
        // Takes one blocking job per thread. Each job has its own copy of the shared future, so it
        // never touches this object, which may be gone by the time the job wakes up.
        for (int thread = 0; thread < QThread::idealThreadCount(); ++thread) {
            Forget(RunInBackground([released = _released] { released.wait(); }));
        }
    }
    // Frees the threads even when a failed assertion leaves the test early; otherwise they would
    // stay blocked for the tests that follow.
    ~HeldPool() { Release(); }
    HeldPool(const HeldPool&) = delete;
    HeldPool& operator=(const HeldPool&) = delete;

    void Release()
    {
        // A promise may be set only once and throws the second time, and the destructor calls this
        // again after an explicit release.
        if (!_isReleased) {
            _release.set_value();
            _isReleased = true;
        }
    }

private:
    std::promise<void> _release;
    // Initialised from the promise, so it has to be declared after it.
    std::shared_future<void> _released = _release.get_future().share();
    bool _isReleased = false;
};

/// A room's lines in a real list, each drawing its text.
class MessageList : public testing::Test
{
protected:
    MessageList()
    {
        // The controller measures text for a width it is told, so it gets that of the window in
        // which the list is drawn.
        list->SetListWidth(static_cast<float>(window.Root().width()));
        // Counts full resets of the row model, after which a view builds its delegates anew.
        QObject::connect(list->Rows(), &QAbstractItemModel::modelReset, [this] { ++resets; });
    }

    static domain::ChatMessage Short(int hour, const QString& text)
    {
        return Post(At(2026, 1, 5, hour), text);
    }

    // Declared before the window, which takes its pointer as a property: it has to exist first and
    // to be destroyed last.
    std::shared_ptr<ui::MessageScrollerController> list = ui::MakeViewModel<ui::MessageScrollerController>();
    // A delegate takes its height from the controller's measure, not from the text it draws, and
    // all delegates are named "line", so tests pick one by its text or index.
    QmlWindow window{R"(
        import Kemu.Components
        Item {
            id: root
            required property var controller
            ScrollerList {
                objectName: "messages"
                anchors.fill: parent
                controller: root.controller
                delegate: Item {
                    id: line
                    required property real itemHeight
                    required property string text
                    objectName: "line"
                    width: ListView.view.width
                    height: itemHeight
                    BodyText {
                        width: parent.width
                        text: line.text
                    }
                }
            }
        })",
                     {{u"controller"_s, QVariant::fromValue<QObject*>(list.get())}}};
    int resets = 0;
};

TEST_F(MessageList, TheRestOfALongMessageJoinsWithoutRedrawingOrMovingTheLinesInView)
{
    const QString english = u"Triple twenty, then the bull. "_s;
    // At the end, and dragged from there into the message's start.
    for (const bool atEnd : {true, false}) {
        SCOPED_TRACE(atEnd ? "at the end" : "in the message's start");
        // Another text each time, which the list has not laid out before.
        const domain::ChatMessage longOne = Short(
            11, english.repeated(20'000 / static_cast<int>(english.size())) + (atEnd ? u"1"_s : u"2"_s));
        std::vector<domain::ChatMessage> messages{Short(9, u"Before"_s), longOne};
        for (int index = 0; index < 5; ++index) {
            messages.push_back(Short(12, u"After %1"_s.arg(index)));
        }
        // Has to exist before the messages are handed over, or the background job could finish
        // before the view has been looked at.
        HeldPool pool;
        // The job cannot end while the pool is held, so settling must not wait for it.
        window.SetWaitsForRequests(false);
        list->ReplaceMessages(messages);
        list->ReDraw(1);
        window.Settle();
        if (!atEnd) {
            window.Drag("messages", {0, 300});
        }
        const int top = list->RowAt(list->CurrentScrollPosition());
        // Five messages follow the long one, so the row count minus 6 is the last row of the long
        // message, both before and after the rest has joined.
        ASSERT_LT(top, list->GetNumberOfCells() - 6) << "The view stands before the rest.";
        // The pieces before the rest keep their places in the rows, the lines after it move down.
        const QString kept = atEnd ? u"line=After 0"_s : u"line[%1]"_s.arg(top);
        // The address tells whether the delegate survived: a rebuilt one could show the same text
        // in the same place and still have been redrawn.
        QQuickItem* const cell = &window.Item(kept);
        const QPointF at = cell->mapToScene({});
        ASSERT_FALSE(list->Items()[list->GetNumberOfCells() - 6].ClosesBubble())
            << "Only its start is shown.";
        // Filling the list may have reset the model already, and only resets from here on matter.
        resets = 0;

        pool.Release();
        // Now settling has to wait for the released job, or the checks below would see the start
        // of the message only.
        window.SetWaitsForRequests(true);
        window.Settle();
        ASSERT_TRUE(list->Items()[list->GetNumberOfCells() - 6].ClosesBubble()) << "The whole is shown.";
        EXPECT_EQ(resets, 0);
        EXPECT_EQ(&window.Item(kept), cell);
        EXPECT_EQ(cell->mapToScene({}), at);
    }
}

/// Twelve lines and more of English, then as many of another language.
QString TwoDirections(const QString& other)
{
    // 14 lines of English and 15 of the other language: with twelve lines to a piece, the change
    // of direction falls inside the second one.
    return QString(u"Triple twenty, then the bull.\n"_s).repeated(14) +
           QString(other + u"\n"_s).repeated(14) + other;
}

/// What other devices may send: breaks of every kind, empty lines, a break at the end, texts far longer
/// than a screen, and texts that change direction after the first pieces.
const std::vector<std::pair<const char*, QString>> Texts{
    {"OneLine", u"Hi"_s},
    {"ThreeShortLines", u"three\nshort\nlines"_s},
    {"EmptyLines", u"a\n\n\n\n\nb"_s},
    {"WindowsBreaks", u"one\r\ntwo\r\nthree"_s},
    {"TrailingBreak", u"ends here\n"_s},
    {"OnlyBreaks", u"\n\n"_s},
    {"Wrapped", QString(u"Triple twenty, then the bull. "_s).repeated(8)},
    {"ThreeHundredLines", QString(u"x\n"_s).repeated(299) + u"x"_s},
    {"JapaneseWithoutSpaces", QString(u"吾輩は猫である名前はまだ無い"_s).repeated(300)},
    {"FamilyEmoji", QString(u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s).repeated(200)},
    {"EnglishThenHebrew", TwoDirections(u"שלום, נתראה ליד הלוח בשמונה."_s)},
    {"EnglishThenArabic", TwoDirections(u"مرحبا، نلتقي عند اللوحة في الثامنة."_s)},
    {"HebrewThenEnglish", QString(u"שלום\n"_s).repeated(13) + QString(u"Hello\n"_s).repeated(13)},
    {"DigitsThenArabic", QString(u"180\n"_s).repeated(13) + u"مرحبا"_s},
};

// Shares its name with the type under test, so within the tests the type has to be written as
// ui::MessageText.
class MessageText : public testing::Test
{
protected:
    static constexpr qreal Width = 268;

    // Binds to the text item inside the window, which is why `window` is declared before `body`.
    MessageText() : body(*window.Root().property("drawn").value<QQuickItem*>()) {}

    /// Draws `text` in a real text item at the width it was laid out at, on the side of `alignment` where one
    /// is given and on that of its first letter otherwise.
    void Draw(const QString& text, float width, std::optional<int> alignment = std::nullopt)
    {
        // Empties the item first, so that the old text is not laid out at the new width and an
        // equal text still counts as a change and is laid out again.
        window.Root().setProperty("text", QString());
        if (alignment) {
            body.setProperty("horizontalAlignment", *alignment);
        } else {
            // Drops an alignment set by an earlier call; with an explicit one left in place the
            // item would not follow the direction of its text.
            QQmlProperty(&body, u"horizontalAlignment"_s).reset();
        }
        window.Root().setProperty("textWidth", width + ui::MessageScrollerController::TextSlack);
        // The item appends a rectangle for each line it lays out, so the list is cleared just
        // before the new text goes in.
        window.Root().setProperty("lines", QVariantList());
        window.Root().setProperty("text", text);
    }
    int Lines() const { return body.property("lineCount").toInt(); }
    int Alignment() const { return body.property("effectiveHorizontalAlignment").toInt(); }

    /// The drawn text's lines, each as the columns in which it leaves ink: lines drawn alike leave the same.
    std::vector<std::vector<bool>> InkOfLines()
    {
        const QImage drawn = window.Screenshot().convertedTo(QImage::Format_RGB32);
        // The bottom right corner has to be free of text, since its colour serves as the
        // background.
        const QRgb background = drawn.pixel(drawn.width() - 1, drawn.height() - 1);
        std::vector<std::vector<bool>> lines;
        for (const QVariant& line : window.Root().property("lines").toList()) {
            const QRectF band = line.toRectF();
            std::vector<bool> ink(static_cast<std::size_t>(std::ceil(body.width())));
            // Takes only the pixel rows that lie wholly inside the line: a band from 20.4 to 41.2
            // is read from 21 to 40, so neighbouring lines leave no ink in it.
            for (int y = static_cast<int>(std::ceil(band.top())); y < static_cast<int>(band.bottom()); ++y) {
                for (std::size_t x = 0; x < ink.size(); ++x) {
                    const QRgb pixel = drawn.pixel(static_cast<int>(x), y);
                    // A column counts as inked if any pixel in it differs by more than 96 levels
                    // of grey, which ignores the faint edges of letters.
                    ink[x] = ink[x] || std::abs(qGray(pixel) - qGray(background)) > 96;
                }
            }
            lines.push_back(std::move(ink));
        }
        return lines;
    }

    // The text item sits at the window's origin, so its coordinates can be used directly to read
    // pixels from a screenshot.
    QmlWindow window{R"(
        Item {
            property alias text: body.text
            property alias textWidth: body.width
            property alias drawn: body
            property var lines: []
            BodyText {
                id: body
                onLineLaidOut: (line) => parent.lines = parent.lines.concat([Qt.rect(line.x, line.y, line.width,
                                                                                      line.height)])
            }
        })"};
    QQuickItem& body;
    // Has to be the font that the text item draws with, or measured and drawn heights would
    // differ.
    const QFont font = ui::Theme::CurrentTypeface().Font(ui::Theme::SizeBody, QFont::Normal);
};

TEST_F(MessageText, EachPieceIsAsHighAsTheTextItemDrawsItRunsTheWholeTextsWayAndThePiecesHoldTheWholeText)
{
    for (const auto& [name, text] : Texts) {
        const ui::MessageText laidOut = ui::LayOutMessageText(text, font, Width, 12);
        ASSERT_FALSE(laidOut.Pieces.empty()) << name;
        EXPECT_LE(laidOut.Width, Width) << name;
        // As one text would run.
        Draw(laidOut.Text, laidOut.Width);
        const int alignment = Alignment();
        QString joined;
        for (const ui::MessageTextPiece& piece : laidOut.Pieces) {
            Draw(piece.Text, laidOut.Width);
            EXPECT_EQ(piece.Height, std::ceil(body.implicitHeight())) << name << " at " << piece.Start;
            EXPECT_LE(Lines(), 12) << name;
            EXPECT_EQ(Alignment(), alignment) << name << " at " << piece.Start;
            // A piece may carry marks and isolates that steer its direction. They are not part of
            // the laid-out text, to which Start and Length refer, so they are removed before
            // comparing. The joiner U+200D inside emoji is outside the removed range.
            EXPECT_EQ(QString(piece.Text).remove(QRegularExpression(u"[\u200E\u200F\u2066-\u2069]"_s)),
                      laidOut.Text.mid(piece.Start, piece.Length))
                << name;
            joined += laidOut.Text.mid(piece.Start, piece.Length);
        }
        // One after the other, leaving out at most the break between two.
        for (std::size_t index = 1; index < laidOut.Pieces.size(); ++index) {
            const ui::MessageTextPiece& before = laidOut.Pieces[index - 1];
            const int end = before.Start + before.Length;
            const int gap = laidOut.Pieces[index].Start - end;
            // For example, a piece that starts at 0 with length 23 may be followed by one at 23,
            // or at 24 if character 23 is a line feed.
            EXPECT_TRUE(gap == 0 || (gap == 1 && laidOut.Text[end] == u'\n')) << name << " at " << end;
        }
        EXPECT_EQ(laidOut.Pieces.back().Start + laidOut.Pieces.back().Length, laidOut.Text.size()) << name;
        // Breaks dropped between pieces are missing from `joined`, so both sides are compared
        // without line feeds.
        EXPECT_EQ(QString(joined).remove(u'\n'), QString(laidOut.Text).remove(u'\n')) << name;
        if (laidOut.Pieces.size() == 1) {
            EXPECT_EQ(joined, laidOut.Text) << name;
        }
    }
    const QString english = QString(u"Triple twenty, then the bull.\n"_s).repeated(14);
    EXPECT_EQ(ui::LayOutMessageText(english, font, Width, 12).Text, english)
        << "Plain breaks stay as they are.";
}

TEST_F(MessageText, AClusterWiderThanTheTextBreaksInsideItSoThatEachPieceDrawsAllOfItWithinItsWidth)
{
    // One leading consonant with 60 vowels forms a single cluster, which has no regular place to
    // break.
    const QString jamo = QChar(0x1100) + QString(QChar(0x1161)).repeated(60);
    const QString marks = u"a"_s + QString(QChar(0x0301)).repeated(60) + QString(QChar(0x0331)).repeated(60);
    // Eleven lines, so that the cluster after them begins on the twelfth, the last line of the
    // first piece.
    const QString lines = QString(u"Triple twenty, then the bull.\n"_s).repeated(11);
    struct Case
    {
        const char* Name;
        QString Text;
    };
    for (const auto& [name, text] : {
             Case{"HangulJamo", jamo},
             Case{"BetweenWords", u"Look: "_s + jamo + u" and "_s + jamo + u"!"_s},
             // The cluster's lines run across the edge between the first piece and the second.
             Case{"AtAPiecesEdge", lines + jamo + u"\n"_s + lines},
             Case{"CombiningMarks", marks},
         }) {
        const ui::MessageText laidOut = ui::LayOutMessageText(text, font, Width, 12);
        // The laid-out text may differ from the original only by zero-width spaces, which allow a
        // line to break inside a cluster.
        EXPECT_EQ(QString(laidOut.Text).remove(QChar(0x200B)), text) << name;
        int drawnLines = 0;
        for (const ui::MessageTextPiece& piece : laidOut.Pieces) {
            Draw(piece.Text, laidOut.Width);
            drawnLines += Lines();
            EXPECT_LE(body.property("contentWidth").toReal(), body.width()) << name << " at " << piece.Start;
            EXPECT_EQ(piece.Height, std::ceil(body.implicitHeight())) << name << " at " << piece.Start;
            // Nothing draws to the right of the text.
            const QImage drawn = window.Screenshot().convertedTo(QImage::Format_RGB32);
            const QRgb background = drawn.pixel(drawn.width() - 1, drawn.height() - 1);
            int inkOutside = 0;
            for (int y = 0; y < static_cast<int>(std::ceil(body.implicitHeight())); ++y) {
                // Starts two pixels beyond the item's edge and reads to the end of the window,
                // where any pixel unlike the background is ink that escaped.
                for (int x = static_cast<int>(std::ceil(body.width())) + 2; x < drawn.width(); ++x) {
                    inkOutside += drawn.pixel(x, y) != background ? 1 : 0;
                }
            }
            EXPECT_EQ(inkOutside, 0) << name << " at " << piece.Start;
        }
        Draw(laidOut.Text, laidOut.Width);
        // Holds only if each piece breaks its clusters at the same places as the whole text does.
        EXPECT_EQ(drawnLines, Lines()) << name << ": the pieces draw every line of the whole text.";
    }
}

TEST_F(MessageText, EveryBreakASenderWritesBreaksOnce)
{
    // Exactly one full piece, so a break appended to it falls on the edge between two pieces.
    const QString twelve = QString(u"x\n"_s).repeated(11) + u"x"_s;
    struct Case
    {
        const char* Name;
        QString Text;
        int Lines;
    };
    // In the mixed case \r\n counts once, and \r, \n and U+2029 once each: four breaks, five
    // lines, two of them empty. In the cases at a piece's edge, twelve lines and one more give 13;
    // a break left at the end of the first piece would draw a fourteenth.
    for (const auto& [name, text, lines] : {
             Case{"LineFeed", u"a\nb"_s, 2},
             Case{"WindowsBreak", u"a\r\nb"_s, 2},
             Case{"LoneCarriageReturn", u"a\rb"_s, 2},
             Case{"LineSeparator", u"a\u2028b"_s, 2},
             Case{"ParagraphSeparator", u"a\u2029b"_s, 2},
             Case{"NextLine", u"a\u0085b"_s, 2},
             Case{"VerticalTabAndFormFeed", u"a\vb\fc"_s, 3},
             Case{"MixedOnePerBreak", u"a\r\n\rb\n\u2029c"_s, 5},
             Case{"APieceEndingInALineSeparator", twelve + u"\u2028"_s + u"y"_s, 13},
             Case{"APieceEndingInAParagraphSeparator", twelve + u"\u2029"_s + u"y"_s, 13},
             Case{"APieceEndingInAWindowsBreak", QString(twelve).replace(u"\n"_s, u"\r\n"_s) + u"\r\ny"_s,
                  13},
         }) {
        const ui::MessageText laidOut = ui::LayOutMessageText(text, font, Width, 12);
        int drawn = 0;
        for (const ui::MessageTextPiece& piece : laidOut.Pieces) {
            Draw(piece.Text, laidOut.Width);
            drawn += Lines();
        }
        EXPECT_EQ(drawn, lines) << name;
    }
}

TEST_F(MessageText, IdenticalLinesOfTheOtherWayAreDrawnAlike)
{
    const QString english = u"Triple twenty, then the bull."_s;
    const QString hebrew = u"שלום, נתראה ליד הלוח בשמונה."_s;
    const QString arabic = u"مرحبا، نلتقي عند اللوحة في الثامنة."_s;
    struct Case
    {
        const char* Name;
        QString First;
        int FirstLines;
        QString Other;
    };
    // Four identical lines of another direction after a piece of the message's own or in the middle of one.
    for (const auto& [name, first, firstLines, other] : {
             Case{"HebrewAfterAPieceOfEnglish", english, 12, hebrew},
             Case{"HebrewInAPieceBegunInEnglish", english, 14, hebrew},
             Case{"ArabicAfterAPieceOfEnglish", english, 12, arabic},
             Case{"ArabicInAPieceBegunInEnglish", english, 14, arabic},
             Case{"EnglishInAPieceBegunInHebrew", hebrew, 2, english},
             Case{"HebrewAfterAFewLinesOfEnglish", english, 2, hebrew},
         }) {
        const QString text =
            QString(first + u"\n"_s).repeated(firstLines) + QString(other + u"\n"_s).repeated(3) + other;
        const ui::MessageText laidOut = ui::LayOutMessageText(text, font, Width, 12);
        // The four lines compared are the last of the text, so they all lie in the last piece: 12
        // + 4 lines leave 4 for it, 14 + 4 leave 6.
        const ui::MessageTextPiece& last = laidOut.Pieces.back();
        Draw(last.Text, laidOut.Width);
        const std::vector<std::vector<bool>> lines = InkOfLines();
        // Twelve stands in for a remainder of 0, when the last piece is full. Fewer than four
        // lines would also make the unsigned subtractions below wrap around.
        ASSERT_EQ(lines.size(), (firstLines + 4) % 12 == 0 ? 12 : (firstLines + 4) % 12) << name;
        // Blank lines would all be alike and pass the comparison without proving anything.
        ASSERT_NE(std::ranges::find(lines.back(), true), lines.back().end()) << name << " draws nothing.";
        for (std::size_t line = lines.size() - 3; line < lines.size(); ++line) {
            EXPECT_EQ(lines[line], lines[lines.size() - 4]) << name << ", line " << line;
        }
    }
}

TEST_F(MessageText, EachLineRunsTheWayOfItsFirstLetterAsItDoesAloneAndOneWithoutALetterTheMessagesWay)
{
    const QString english = u"Triple twenty, then the bull."_s;
    const QString hebrew = u"שלום, נתראה ליד הלוח בשמונה."_s;
    const QString arabic = u"مرحبا، نلتقي عند اللوحة في الثامنة."_s;
    // A name inside a Hebrew line keeps its place only where the whole line runs right to left.
    const QString named = u"שלום Jordan, נתראה ליד הלוח."_s;
    const QString score = u"501 - 180"_s;
    const QString emoji = u"😀 😎"_s;
    // Three lines long at the message's width, of which the first ends a piece after eleven English lines.
    const QString longHebrew = QString(u"נתראה ליד הלוח בשמונה, "_s).repeated(4) + u"ונשחק."_s;
    struct Case
    {
        const char* Name;
        QStringList Lines;
    };
    for (const auto& [name, lines] : {
             Case{"HebrewInEnglish", {english, hebrew, english, hebrew}},
             Case{"EnglishInHebrew", {hebrew, english, hebrew, english}},
             Case{"ArabicInEnglish", {english, arabic, english}},
             Case{"EnglishInArabic", {arabic, english, arabic, english}},
             Case{"DigitsAndEmojiInEnglish", {english, hebrew, score, emoji, english}},
             Case{"DigitsAndEmojiInHebrew", {hebrew, english, score, emoji, hebrew}},
             Case{"DigitsAndEmojiInArabic", {arabic, score, english, emoji}},
             Case{"ANameInAHebrewLine", {english, named, english}},
             Case{"AHebrewLineAcrossTwoPieces", QStringList(11, english) << longHebrew << english},
         }) {
        const ui::MessageText laidOut = ui::LayOutMessageText(lines.join(u'\n'), font, Width, 12);
        Draw(laidOut.Text, laidOut.Width);
        // The side on which the whole message stands, taken before the pieces replace it in the
        // item.
        const int alignment = Alignment();
        std::vector<std::vector<bool>> drawn;
        for (const ui::MessageTextPiece& piece : laidOut.Pieces) {
            Draw(piece.Text, laidOut.Width);
            std::ranges::move(InkOfLines(), std::back_inserter(drawn));
        }
        // Each line as a text of its own on the message's side, one without a letter led by a mark of the
        // message's way.
        std::vector<std::vector<bool>> alone;
        for (const QString& line : lines) {
            // Digits and signs have no strong direction, so "501 - 180" contains no letter in this
            // sense and needs the mark.
            const bool lettered = std::ranges::any_of(line, [](QChar character) {
                return character.direction() == QChar::DirL || character.direction() == QChar::DirR ||
                       character.direction() == QChar::DirAL;
            });
            const QChar mark = laidOut.RightToLeft ? QChar(0x200F) : QChar(0x200E);
            // The given alignment keeps a line on the message's side even where its own letters
            // run the other way.
            Draw(lettered ? line : mark + line, laidOut.Width, alignment);
            std::ranges::move(InkOfLines(), std::back_inserter(alone));
        }
        // A line that wraps differently alone than in its piece would change the count and shift
        // all the pairs compared below.
        ASSERT_EQ(drawn.size(), alone.size()) << name;
        for (std::size_t line = 0; line < drawn.size(); ++line) {
            EXPECT_EQ(drawn[line], alone[line]) << name << ", line " << line;
        }
    }
}

TEST_F(MessageText, ALineOfTheOtherWayThatFillsTheWidthUpToItsLastSpaceDrawsAsItWrapsInTheWholeText)
{
    const QString english = u"Game on."_s;
    for (const QString& other : {QString(u"נתראה ליד הלוח בשמונה, "_s).repeated(4),
                                 QString(u"نلتقي عند اللوحة في الثامنة، "_s).repeated(4)}) {
        // Lays out only the first line of the text and returns how many characters it takes, with
        // its closing space, and how wide they are.
        const auto firstLine = [this, &other](qreal width) {
            QTextLayout layout(other, font);
            QTextOption option;
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(option);
            layout.beginLayout();
            QTextLine first = layout.createLine();
            first.setLineWidth(width);
            layout.endLayout();
            return std::pair(first.textLength(), first.naturalTextWidth());
        };
        // At the least width that holds its first line, that line is full but for the space that ends it.
        const auto [length, natural] = firstLine(Width);
        qreal width = std::ceil(natural);
        // Rounding the natural width up may still be too narrow to hold the same characters, so it
        // grows pixel by pixel. It stops at `Width` at the latest, where the length was measured.
        while (firstLine(width).first < length) {
            ++width;
        }
        const QString full = other.first(length);
        ASSERT_TRUE(full.endsWith(u' '));
        // The full line ends in a space already, so with the two added here three spaces stand
        // before the break.
        const QString leftSpaces = english + u"\n"_s + full + u"  \n"_s + english;
        struct Case
        {
            const char* Name;
            QString Text;
            int LinesPerPiece;
            QString FirstPiece;
        };
        // With two lines to a piece, the first one ends exactly where the long line wraps. With
        // twelve, the whole text fits into one piece and has to keep the spaces before its break.
        for (const auto& [name, text, linesPerPiece, firstPiece] : {
                 Case{"WrappedAtTheEndOfAPiece", english + u"\n"_s + other + u"\n"_s + english, 2,
                      english + u"\n"_s + full},
                 Case{"EndingInTheSpacesItsSenderLeft", leftSpaces, 12, leftSpaces},
             }) {
            const ui::MessageText laidOut = ui::LayOutMessageText(text, font, width, linesPerPiece);
            // Makes sure that the edge falls where the case needs it, as the count below would
            // prove nothing otherwise.
            ASSERT_EQ(laidOut.Text.first(laidOut.Pieces.front().Length), firstPiece) << name;
            Draw(laidOut.Text, laidOut.Width);
            const int whole = Lines();
            int drawn = 0;
            for (const ui::MessageTextPiece& piece : laidOut.Pieces) {
                Draw(piece.Text, laidOut.Width);
                drawn += Lines();
            }
            // A closing space that no longer fitted would push a piece onto one more line than the
            // whole text has, and the sum would be too high.
            EXPECT_EQ(drawn, whole) << name << ": " << full.toStdString();
        }
    }
}

} // namespace
} // namespace kemu::test
