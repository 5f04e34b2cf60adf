#include "platform/Text.h"
#include "ui/screens/community/chat/ChatMessageExtensions.h"
#include "ui/screens/community/chat/MessageScrollerController.h"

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

TEST(LiveMessages, AreDroppedOnlyWhereThePageHoldsTheSamePost)
{
    using std::chrono::seconds;
    const DateTime listening = At(2026, 2, 3, 20);
    const auto jordan = domain::MakePlayer({.ID = 32});
    const auto mika = domain::MakePlayer({.ID = 6});
    const auto post = [&](const QString& text, const DateTime& at, const domain::PlayerPtr& author,
                          int room = 1) { return domain::ChatMessage(1, text, at, author, room); };
    const DateTime arrived = listening.Add(seconds(3));
    struct Case
    {
        const char* Name;
        domain::ChatMessage Posted;
        bool Dropped;
    };
    for (const auto& [name, posted, dropped] : {
             Case{"TheSamePost", post(u"Ready?"_s, listening.Add(seconds(2)), jordan), true},
             Case{"PostedJustBeforeTheRoomListened", post(u"Ready?"_s, listening.Add(-seconds(1)), jordan),
                  true},
             Case{"ARepeatOfAnEarlierPost", post(u"Ready?"_s, listening.Add(-seconds(20)), jordan), false},
             Case{"PostedAfterItArrived", post(u"Ready?"_s, arrived.Add(seconds(10)), jordan), false},
             Case{"AnotherAuthor", post(u"Ready?"_s, listening.Add(seconds(2)), mika), false},
             Case{"AnotherText", post(u"Ready!"_s, listening.Add(seconds(2)), jordan), false},
             Case{"AnotherRoom", post(u"Ready?"_s, listening.Add(seconds(2)), jordan, 2), false},
         }) {
        std::vector live{post(u"Ready?"_s, arrived, jordan)};
        ui::ChatMessageExtensions::DropThoseOnPage(live, {posted}, listening);
        EXPECT_EQ(live.empty(), dropped) << name;
    }

    // Two arrivals of one text, of which the page holds one post: the other is a message of its own.
    std::vector live{post(u"gg"_s, arrived, jordan), post(u"gg"_s, arrived.Add(seconds(1)), jordan)};
    ui::ChatMessageExtensions::DropThoseOnPage(live, {post(u"gg"_s, arrived, jordan)}, listening);
    EXPECT_EQ(live.size(), 1U);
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

} // namespace
} // namespace kemu::test
