#include "application/INotificationCenter.h"
#include "platform/Http.h"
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

namespace kemu::test {
namespace {

using Type = ui::ChatMessageOrSeparator::SeparateType;
using std::chrono::hours;

DateTime At(int year, int month, int day, int hour)
{
    return DateTime(year, month, day, DateTimeKind::Local).Add(hours(hour));
}

domain::ChatMessage Post(const DateTime& time, const QString& text = u"Hi"_s)
{
    return {1, text, time, domain::MakePlayer({.ID = 2}), 1};
}

/// "Y" and "D" for separators with their dates, "m" with the time for a message.
QStringList Describe(const std::vector<ui::ChatMessageOrSeparator>& lines)
{
    QStringList described;
    for (const auto& line : lines) {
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

TEST(LiveMessages, AreDroppedOnlyWhereThePageHoldsTheSamePostWhateverTheServersClock)
{
    using std::chrono::milliseconds;
    using std::chrono::seconds;
    using ui::ChatMessageExtensions::AddedMessage;
    const DateTime listening = At(2026, 2, 3, 20).ToUtc();
    const auto jordan = domain::MakePlayer({.ID = 32});
    const auto mika = domain::MakePlayer({.ID = 6});
    const auto post = [&](const QString& text, const DateTime& at, const domain::PlayerPtr& author,
                          int room = 1) { return domain::ChatMessage(1, text, at, author, room); };
    const DateTime arrived = listening.Add(seconds(3));
    struct Case
    {
        const char* Name;
        QString Text;
        /// By this device's clock.
        DateTime PostedAt;
        domain::PlayerPtr Author;
        int Room;
        bool Dropped;
    };
    const Case cases[] = {
        {"TheSamePost", u"Ready?"_s, listening.Add(seconds(2)), jordan, 1, true},
        {"PostedAsTheRoomBeganToListen", u"Ready?"_s, listening.Add(-milliseconds(500)), jordan, 1, true},
        {"PostedJustAfterItArrived", u"Ready?"_s, arrived.Add(milliseconds(500)), jordan, 1, true},
        {"ARepeatOfAPostMadeBeforeTheRoomListened", u"Ready?"_s, listening.Add(-milliseconds(1500)), jordan,
         1, false},
        {"PostedAfterItArrived", u"Ready?"_s, arrived.Add(seconds(2)), jordan, 1, false},
        {"AnotherAuthor", u"Ready?"_s, listening.Add(seconds(2)), mika, 1, false},
        {"AnotherText", u"Ready!"_s, listening.Add(seconds(2)), jordan, 1, false},
        {"AnotherRoom", u"Ready?"_s, listening.Add(seconds(2)), jordan, 2, false},
    };
    for (const TimeSpan serverAhead : {TimeSpan(-seconds(10)), TimeSpan::zero(), TimeSpan(seconds(10))}) {
        for (const Case& c : cases) {
            std::vector<AddedMessage> added{{.Message = post(u"Ready?"_s, arrived, jordan), .Live = true}};
            const domain::ChatMessage posted = post(c.Text, c.PostedAt.Add(serverAhead), c.Author, c.Room);
            ui::ChatMessageExtensions::FirstPagePosts({posted}, listening, serverAhead).DropFrom(added);
            EXPECT_EQ(added.empty(), c.Dropped)
                << c.Name << ", the server " << serverAhead.count() / 10'000'000 << " s ahead";
        }
    }

    // Two arrivals of one text, of which the page holds one post: the other is a message of its own, whether
    // both came before the page or one came after it.
    const AddedMessage first{.Message = post(u"gg"_s, arrived, jordan), .Live = true};
    const AddedMessage second{.Message = post(u"gg"_s, arrived.Add(seconds(1)), jordan), .Live = true};
    std::vector<AddedMessage> twice{first, second};
    ui::ChatMessageExtensions::FirstPagePosts({post(u"gg"_s, arrived, jordan)}, listening, {})
        .DropFrom(twice);
    EXPECT_EQ(twice.size(), 1U);
    ui::ChatMessageExtensions::FirstPagePosts gg({post(u"gg"_s, arrived, jordan)}, listening, {});
    std::vector<AddedMessage> beforeThePage{first};
    gg.DropFrom(beforeThePage);
    EXPECT_TRUE(beforeThePage.empty());
    EXPECT_FALSE(gg.Take(second));

    // What was sent from here carries the server's time, which is the page's own.
    const auto alex = domain::MakePlayer({.ID = 1});
    const DateTime stamped = listening.Add(-seconds(10));
    for (const auto& [onPage, dropped] :
         {std::pair{stamped, true}, std::pair{stamped.Add(seconds(1)), false}}) {
        ui::ChatMessageExtensions::FirstPagePosts page({post(u"On my way"_s, onPage, alex)}, listening,
                                                       -seconds(10));
        const AddedMessage sent{.Message = post(u"On my way"_s, stamped, alex)};
        EXPECT_EQ(page.Take(sent), dropped);
        EXPECT_FALSE(page.Take(sent)) << "A second answer of the same time is a post of its own.";
    }
}

TEST(LiveMessages, LineUpWithWhatTheChannelDeliveredBeforeTheRoomListenedWhateverTheServersClock)
{
    using std::chrono::milliseconds;
    const DateTime listening = At(2026, 2, 3, 20).ToUtc();
    // The server's clock runs three hours ahead; its Date header says a day.
    const TimeSpan ahead = hours(3);
    const auto jordan = domain::MakePlayer({.ID = 32});
    /// A post made `ms` after the room began to listen, by this device's clock.
    const auto post = [&](const QString& text, int ms, bool mine = false) {
        return domain::ChatMessage(mine ? 32 : 1, text, listening.Add(milliseconds(ms) + ahead), jordan, 1);
    };
    struct Arrival
    {
        QString Text;
        int At;
    };
    const auto arrival = [&](const Arrival& line) {
        return domain::ChatMessage(1, line.Text, listening.Add(milliseconds(line.At)), jordan, 1);
    };
    struct Case
    {
        const char* Name;
        std::vector<domain::ChatMessage> Page;
        /// While the page loaded.
        std::vector<Arrival> Live;
        /// Of those, the ones that the page does not hold.
        QStringList Kept;
        /// After the page showed, and whether the page held each.
        std::vector<std::pair<Arrival, bool>> Later;
    };
    const Case cases[] = {
        {"ThePageHoldsWhatArrivedWhileItLoaded",
         {post(u"gg"_s, -2100), post(u"Ready?"_s, 900), post(u"gg"_s, 1400)},
         {{u"Ready?"_s, 1000}, {u"gg"_s, 1500}},
         {},
         {{{u"gg"_s, 3000}, false}}},
        {"ARepeatOfWhatWasDeliveredBefore", {post(u"gg"_s, -2100)}, {{u"gg"_s, 1000}}, {u"gg"_s}, {}},
        {"ThePageWasReadBetweenTwoLines",
         {post(u"gg"_s, -2100), post(u"Ready?"_s, 900)},
         {{u"Ready?"_s, 1000}, {u"gg"_s, 1500}},
         {u"gg"_s},
         {}},
        {"PushesSlowerThanThePage",
         {post(u"gg"_s, -2100), post(u"Ready?"_s, 900), post(u"gg"_s, 1400)},
         {},
         {},
         {{{u"Ready?"_s, 3000}, true}, {{u"gg"_s, 3100}, true}, {{u"gg"_s, 3200}, false}}},
        {"AnOlderPostOfTheSameTextThatWasNeverDelivered",
         {post(u"gg"_s, -86'400'000), post(u"gg"_s, -2100)},
         {{u"gg"_s, 1000}},
         {u"gg"_s},
         {}},
        {"MyOwnPostsBetween",
         {post(u"gg"_s, -2100), post(u"Ready?"_s, 500, true), post(u"Ready?"_s, 900)},
         {{u"Ready?"_s, 1000}},
         {},
         {{{u"Ready?"_s, 2000}, false}}},
    };
    for (const Case& c : cases) {
        ui::ChatMessageExtensions::FirstPagePosts page(
            c.Page, listening, hours(24),
            {.Messages = {arrival({u"gg"_s, -2000})}, .Since = listening.Add(-std::chrono::minutes(1))});
        std::vector<ui::ChatMessageExtensions::AddedMessage> added;
        for (const Arrival& line : c.Live) {
            added.push_back({.Message = arrival(line), .Live = true});
        }
        page.DropFrom(added);
        QStringList kept;
        for (const auto& message : added) {
            kept << message.Message.Content;
        }
        EXPECT_EQ(kept, c.Kept) << c.Name;
        for (const auto& [line, held] : c.Later) {
            EXPECT_EQ(page.Take({.Message = arrival(line), .Live = true}), held) << c.Name << ", " << line.At;
        }
    }

    // Where the channel has delivered nothing of the room since it connected, a post made since is one that
    // arrives now, even by a header a minute ahead; one made before it connected is a repeat.
    for (const auto& [ms, held] : {std::pair{900, true}, std::pair{-180'000, false}}) {
        ui::ChatMessageExtensions::FirstPagePosts page({post(u"gg"_s, ms)}, listening,
                                                       ahead + std::chrono::minutes(1),
                                                       {.Since = listening.Add(-std::chrono::minutes(2))});
        EXPECT_EQ(page.Take({.Message = arrival({u"gg"_s, 1000}), .Live = true}), held) << ms;
    }
}

TEST(LiveMessages, APageReadAgainGivesWhatWasMadeWhileTheChannelWasDownAndNothingTheRoomShows)
{
    using std::chrono::milliseconds;
    const DateTime listening = At(2026, 2, 3, 20).ToUtc();
    const TimeSpan ahead = hours(3);
    const auto jordan = domain::MakePlayer({.ID = 32});
    /// By this device's clock, `ms` after the room began to listen; a post carries the server's.
    const auto at = [&](int ms) { return listening.Add(milliseconds(ms)); };
    const auto post = [&](const QString& text, int ms) {
        return domain::ChatMessage(1, text, at(ms).Add(ahead), jordan, 1);
    };
    const auto arrival = [&](const QString& text, int ms) {
        return domain::ChatMessage(1, text, at(ms), jordan, 1);
    };
    // Down from 2 s to 8 s; the page is asked for again at 9 s.
    const std::vector<application::INotificationCenter::Break> down{{.From = at(2000), .To = at(8000)}};
    const std::vector<domain::ChatMessage> page{post(u"gg"_s, -2100), post(u"Ready?"_s, 900),
                                                post(u"gg"_s, 3000),  post(u"Ready?"_s, 5000),
                                                post(u"On"_s, 8500),  post(u"Soon"_s, 8800)};
    struct Case
    {
        const char* Name;
        std::vector<domain::ChatMessage> Delivered;
        /// The posts that the room shows as the server dated them.
        std::vector<domain::ChatMessage> Shown;
    };
    for (const auto& [name, delivered, shown] : {
             // The first page held the first line, which came before the room opened; the second came live.
             Case{"LinedUpWithWhatWasDelivered",
                  {arrival(u"gg"_s, -2000), arrival(u"Ready?"_s, 1000)},
                  {page[0]}},
             Case{"NothingOfTheRoomDelivered", {}, {page[0], page[1]}},
         }) {
        ui::ChatMessageExtensions::FirstPagePosts again(
            page, at(9000), ahead, {.Messages = delivered, .Since = at(-60'000), .Breaks = down});
        const std::vector<domain::ChatMessage> unshown =
            again.Unshown(shown, {{.Message = arrival(u"On"_s, 8600), .Live = true}});
        QStringList texts;
        for (const domain::ChatMessage& message : unshown) {
            const auto onPage =
                std::ranges::find_if(page, [&](const auto& posted) { return posted.Equals(message); });
            texts << message.Content + u" at "_s + QString::number(onPage - page.begin());
        }
        EXPECT_EQ(texts, (QStringList{u"gg at 2"_s, u"Ready? at 3"_s, u"Soon at 5"_s})) << name;
        EXPECT_TRUE(again.Take({.Message = arrival(u"Soon"_s, 8900), .Live = true})) << name << ": its push";
        EXPECT_FALSE(again.Take({.Message = arrival(u"Soon"_s, 9500), .Live = true})) << name << ": a repeat";
    }
}

TEST(LiveMessages, TakeTheServersClockFromThePagesDateUnlessThePageHoldsANewerPost)
{
    using std::chrono::milliseconds;
    using std::chrono::seconds;
    const DateTime received = DateTime(2026, 2, 3, 20, 0, 0, 300, DateTimeKind::Utc);
    const DateTime second = DateTime(2026, 2, 3, 20, 0, 10, 0, DateTimeKind::Utc);
    const auto since = [&](int year, int month, int day, int hour, int minute, int second) {
        return DateTime(year, month, day, hour, minute, second, 0, DateTimeKind::Utc) - received;
    };
    struct Case
    {
        const char* Header;
        /// By the server's clock, which runs ten seconds ahead.
        std::optional<DateTime> Newest;
        TimeSpan Ahead;
    };
    for (const auto& [header, newest, ahead] : {
             Case{"Tue, 03 Feb 2026 20:00:10 GMT", std::nullopt, milliseconds(10'200)},
             Case{"Tue, 03 Feb 2026 20:00:10 GMT", second.Add(-seconds(30)), milliseconds(10'200)},
             // What is left of the second after the newest post.
             Case{"Tue, 03 Feb 2026 20:00:10 GMT", second.Add(milliseconds(600)), milliseconds(10'500)},
             Case{"Tue, 03 Feb 2026 19:59:40 GMT", second.Add(-hours(1)), -milliseconds(19'800)},
             // Older than the page's newest post: as none, and that post lies in this device's future.
             Case{"Tue, 03 Feb 2026 20:00:05 GMT", second.Add(-seconds(1)), milliseconds(8'700)},
             Case{"Tue, 03 Feb 2026 15:00:10 GMT", second.Add(-seconds(1)), milliseconds(8'700)},
             Case{"Mon, 01 Jan 1900 00:00:00 GMT", second.Add(-seconds(1)), milliseconds(8'700)},
             Case{"Mon, 01 Jan 1900 00:00:00 GMT", second.Add(-seconds(20)), TimeSpan::zero()},
             // A header behind the server's clock is told only by a post newer than it.
             Case{"Tue, 03 Feb 2026 20:00:05 GMT", second.Add(-seconds(20)), milliseconds(5'200)},
             // However far ahead, a header that the page cannot prove wrong is the server's word.
             Case{"Fri, 31 Dec 9999 23:59:59 GMT", second.Add(-seconds(1)),
                  since(9999, 12, 31, 23, 59, 59) + milliseconds(500)},
             Case{"Fri, 31 Dec 9999 23:59:59 GMT", std::nullopt,
                  since(9999, 12, 31, 23, 59, 59) + milliseconds(500)},
             Case{"Wed, 01 Sep 9999 12:00:00 GMT", second.Add(-seconds(1)),
                  since(9999, 9, 1, 12, 0, 0) + milliseconds(500)},
             Case{"", second.Add(-seconds(1)), milliseconds(8'700)},
             Case{"", std::nullopt, TimeSpan::zero()},
             Case{"yesterday", second.Add(-seconds(20)), TimeSpan::zero()},
             Case{"Tue, 03 Feb 2026 20:00:10 +0000", second.Add(-seconds(1)), milliseconds(8'700)},
         }) {
        std::vector<domain::ChatMessage> page;
        if (newest) {
            page = {Post(newest->Add(-hours(1))), Post(*newest), Post(newest->Add(-hours(2)))};
        }
        const ClockReading answer{.ServerDate = Http::ReadDate(header), .ReceivedAt = received};
        EXPECT_EQ(ui::ChatMessageExtensions::ServerAhead(answer, page), ahead) << header;

        // However far the clocks lie apart, a message that arrives next is matched against the page.
        ui::ChatMessageExtensions::FirstPagePosts posts(page, received.Add(-seconds(2)), ahead);
        const domain::ChatMessage next(1, u"Hi"_s, received.Add(seconds(1)), domain::MakePlayer({.ID = 2}),
                                       1);
        EXPECT_NO_THROW(posts.Take({.Message = next, .Live = true})) << header;
    }
}

TEST(MessageLines, AreAsHighAsTheirTextAndKeepTheirMeasureAcrossRebuilds)
{
    const auto list = ui::MakeViewModel<ui::MessageScrollerController>();
    list->SetListWidth(390);
    const QString longText = QString(u"Triple twenty, then the bull. "_s).repeated(8);
    list->ReplaceMessages({Post(At(2026, 1, 5, 10), u"Hi"_s), Post(At(2026, 1, 5, 11), longText)});
    ASSERT_EQ(list->GetNumberOfCells(), 2);
    const float shortLine = list->GetCellViewSize(0);
    const float longLine = list->GetCellViewSize(1);
    EXPECT_GE(shortLine, ui::MessageScrollerController::MinItemHeight);
    EXPECT_GT(longLine, shortLine + 40);
    EXPECT_EQ(list->ContentSize(), shortLine + longLine);
    EXPECT_LE(list->Items()[1].TextWidth(), 390 * ui::MessageScrollerController::BubbleShare);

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
    EXPECT_EQ(pieces.join(u'\n'), lines.Content);
    EXPECT_EQ(rows[1].BubbleHeight() - rows[2].BubbleHeight(), ui::MessageScrollerController::BubblePaddingY);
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
    const domain::ChatMessage longOne =
        Post(At(2026, 1, 5, 11), english.repeated(62'000 / static_cast<int>(english.size())));
    list->ReplaceMessages({Post(At(2026, 1, 5, 10)), longOne, Post(At(2026, 1, 5, 12))});
    const auto pieces = [&list] {
        QString joined;
        bool closed = false;
        for (const ui::ChatMessageListItemData& row : list->Items()) {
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

    WaitUntil([&] { return pieces().second; });
    EXPECT_EQ(pieces().first, longOne.Content);
    EXPECT_EQ(list->FindMessage(longOne), 1);
    EXPECT_EQ(list->Items().back().Text(), u"Hi"_s);
}

/// Twelve lines and more of English, then as many of another language.
QString TwoDirections(const QString& other)
{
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

class MessageText : public testing::Test
{
protected:
    static constexpr qreal Width = 268;

    MessageText() : body(*window.Root().property("drawn").value<QQuickItem*>()) {}

    /// Draws `text` in a real text item at the width it was laid out at, on the side of `alignment` where one
    /// is given and on that of its first letter otherwise.
    void Draw(const QString& text, float width, std::optional<int> alignment = std::nullopt)
    {
        window.Root().setProperty("text", QString());
        if (alignment) {
            body.setProperty("horizontalAlignment", *alignment);
        } else {
            QQmlProperty(&body, u"horizontalAlignment"_s).reset();
        }
        window.Root().setProperty("textWidth", width + ui::MessageScrollerController::TextSlack);
        window.Root().setProperty("lines", QVariantList());
        window.Root().setProperty("text", text);
    }
    int Lines() const { return body.property("lineCount").toInt(); }
    int Alignment() const { return body.property("effectiveHorizontalAlignment").toInt(); }

    /// The drawn text's lines, each as the columns in which it leaves ink: lines drawn alike leave the same.
    std::vector<std::vector<bool>> InkOfLines()
    {
        const QImage drawn = window.Screenshot().convertedTo(QImage::Format_RGB32);
        const QRgb background = drawn.pixel(drawn.width() - 1, drawn.height() - 1);
        std::vector<std::vector<bool>> lines;
        for (const QVariant& line : window.Root().property("lines").toList()) {
            const QRectF band = line.toRectF();
            std::vector<bool> ink(static_cast<std::size_t>(std::ceil(body.width())));
            for (int y = static_cast<int>(std::ceil(band.top())); y < static_cast<int>(band.bottom()); ++y) {
                for (std::size_t x = 0; x < ink.size(); ++x) {
                    const QRgb pixel = drawn.pixel(static_cast<int>(x), y);
                    ink[x] = ink[x] || std::abs(qGray(pixel) - qGray(background)) > 96;
                }
            }
            lines.push_back(std::move(ink));
        }
        return lines;
    }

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
            EXPECT_TRUE(gap == 0 || (gap == 1 && laidOut.Text[end] == u'\n')) << name << " at " << end;
        }
        EXPECT_EQ(laidOut.Pieces.back().Start + laidOut.Pieces.back().Length, laidOut.Text.size()) << name;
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
    const QString jamo = QChar(0x1100) + QString(QChar(0x1161)).repeated(60);
    const QString marks = u"a"_s + QString(QChar(0x0301)).repeated(60) + QString(QChar(0x0331)).repeated(60);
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
                for (int x = static_cast<int>(std::ceil(body.width())) + 2; x < drawn.width(); ++x) {
                    inkOutside += drawn.pixel(x, y) != background ? 1 : 0;
                }
            }
            EXPECT_EQ(inkOutside, 0) << name << " at " << piece.Start;
        }
        Draw(laidOut.Text, laidOut.Width);
        EXPECT_EQ(drawnLines, Lines()) << name << ": the pieces draw every line of the whole text.";
    }
}

TEST_F(MessageText, EveryBreakASenderWritesBreaksOnce)
{
    const QString twelve = QString(u"x\n"_s).repeated(11) + u"x"_s;
    struct Case
    {
        const char* Name;
        QString Text;
        int Lines;
    };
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
        const ui::MessageTextPiece& last = laidOut.Pieces.back();
        Draw(last.Text, laidOut.Width);
        const std::vector<std::vector<bool>> lines = InkOfLines();
        ASSERT_EQ(lines.size(), (firstLines + 4) % 12 == 0 ? 12 : (firstLines + 4) % 12) << name;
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
            const bool lettered = std::ranges::any_of(line, [](QChar character) {
                return character.direction() == QChar::DirL || character.direction() == QChar::DirR ||
                       character.direction() == QChar::DirAL;
            });
            const QChar mark = laidOut.RightToLeft ? QChar(0x200F) : QChar(0x200E);
            Draw(lettered ? line : mark + line, laidOut.Width, alignment);
            std::ranges::move(InkOfLines(), std::back_inserter(alone));
        }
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
        while (firstLine(width).first < length) {
            ++width;
        }
        const QString full = other.first(length);
        ASSERT_TRUE(full.endsWith(u' '));
        const QString leftSpaces = english + u"\n"_s + full + u"  \n"_s + english;
        struct Case
        {
            const char* Name;
            QString Text;
            int LinesPerPiece;
            QString FirstPiece;
        };
        for (const auto& [name, text, linesPerPiece, firstPiece] : {
                 Case{"WrappedAtTheEndOfAPiece", english + u"\n"_s + other + u"\n"_s + english, 2,
                      english + u"\n"_s + full},
                 Case{"EndingInTheSpacesItsSenderLeft", leftSpaces, 12, leftSpaces},
             }) {
            const ui::MessageText laidOut = ui::LayOutMessageText(text, font, width, linesPerPiece);
            ASSERT_EQ(laidOut.Text.first(laidOut.Pieces.front().Length), firstPiece) << name;
            Draw(laidOut.Text, laidOut.Width);
            const int whole = Lines();
            int drawn = 0;
            for (const ui::MessageTextPiece& piece : laidOut.Pieces) {
                Draw(piece.Text, laidOut.Width);
                drawn += Lines();
            }
            EXPECT_EQ(drawn, whole) << name << ": " << full.toStdString();
        }
    }
}

} // namespace
} // namespace kemu::test
