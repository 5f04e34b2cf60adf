/*
 * Checks the helpers that turn game codes, ranks, segments, colours and dates into what the player
 * sees, including the values they refuse. Most checks are plain calls; only the one for text size
 * needs a window, because it measures with a live item. The date checks switch the process's
 * language as they go, so their order matters.
 */
#include "foundation/localization/LocalizationSettings.h"
#include "support/ui/QmlWindow.h"
#include "ui/components/display/Colors.h"
#include "ui/components/display/DateTimeExtensions.h"
#include "ui/components/display/FadeColors.h"
#include "ui/components/display/GLSTextExtensions.h"
#include "ui/components/display/GameCodeExtensions.h"
#include "ui/components/display/SegmentExtensions.h"

namespace kemu::test {
namespace {

using domain::GameCode;
using domain::Segment;
using testing::ElementsAre;

TEST(GameCodeExtensions, EveryGameHasItsOwnNameButOnlyAnalysedOnesAShortNameAndAColour)
{
    using namespace ui::GameCodeExtensions;

    // A set drops duplicates, so 38 entries for the codes 0 to 37 mean that no two games share a
    // name; one shared name would leave 37.
    QSet<QString> names;
    for (int code = 0; code <= static_cast<int>(GameCode::WildCardCR); ++code) {
        names << GameName(static_cast<GameCode>(code));
    }
    EXPECT_EQ(names.size(), 38);
    EXPECT_EQ(DisplayShortGameName(GameCode::Target20), u"TargetT20"_s);
    EXPECT_EQ(ThemeColor(GameCode::_1501), ThemeColor(GameCode::_301));
    // One past the last code.
    EXPECT_THROW(GameName(static_cast<GameCode>(38)), NotSupported);
    EXPECT_THROW(DisplayShortGameName(GameCode::Freeze301), NotSupported);
    EXPECT_THROW(ThemeColor(GameCode::HiddenCR), NotSupported);
}

TEST(RankExtensions, AnUnknownRankIsGreyWithAWarning)
{
    // Has to exist before the call whose warning it is to catch.
    const ConsoleSpy console;
    EXPECT_EQ(ui::RankExtensions::RankColor(static_cast<domain::Rank>(12)),
              QColor::fromRgbF(0.5F, 0.5F, 0.5F));
    EXPECT_TRUE(console.Text().contains("Rank color not found in palette. 12"_L1));
}

TEST(SegmentExtensions, ABullIsNamedBeforeTheRingThatItCountsAs)
{
    // Joins the long, the short and the ring-less name, so one string checks all three. If any of
    // the three throws, the whole call does.
    const auto names = [](const Segment& segment) {
        return QStringList{ui::SegmentExtension::DisplayName(segment),
                           ui::SegmentExtension::ShortDisplayName(segment),
                           ui::SegmentExtensions::SegmentNameWithoutConsiderInnerOrOuter(segment)}
            .join(u'|');
    };
    EXPECT_EQ(names(Segment::BullIn()), u"Inner BULL|DB|InBull"_s);
    EXPECT_EQ(names(Segment::BullOut()), u"Outer BULL|SB|OuterBull"_s);
    EXPECT_EQ(names(Segment::Double(16)), u"Double 16|D16|Double 16"_s);
    // The first two names keep the outer ring, the third drops it.
    EXPECT_EQ(names(Segment::SingleOut(5)), u"Outer Single 5|SO5|Single 5"_s);
    EXPECT_EQ(ui::SegmentExtension::ShortDisplayName(Segment::Miss()), u"--"_s);
    // The short name of a miss is "--", as the line above shows, so the exception comes from one
    // of the other two.
    EXPECT_THROW(names(Segment::Miss()), NotSupported);
    EXPECT_THROW(names(Segment::Out()), NotSupported);
}

TEST(FadeColors, StepsInWholeValuesTowardsTheLimitAndKeepsTheHue)
{
    // Collects the red of each step. The start colour has an alpha of 10, yet each step must come
    // out opaque, with green and blue still at 0.
    const auto reds = [](int value, int count, int limit) {
        const ui::FadeColors fade(QColor(value, 0, 0, 10), count, limit);
        std::vector<int> values;
        for (int index = 0; index < fade.Count(); ++index) {
            values.push_back(fade.GetColor(index).red());
            EXPECT_EQ(fade.GetColor(index).rgba(), qRgb(values.back(), 0, 0));
        }
        // The index just past the last step gives fully transparent black instead of failing.
        EXPECT_EQ(fade.GetColor(count).rgba(), 0U);
        return values;
    };
    // Each step is (200 - 50) / 5 = 30. The start counts as the first step, so the fade ends at
    // 80, one step short of the limit.
    EXPECT_THAT(reds(200, 5, 50), ElementsAre(200, 170, 140, 110, 80));
    // 151 / 4 is 37.75, cut to 37, so the last value is 201 - 3 * 37 = 90.
    EXPECT_THAT(reds(201, 4, 50), ElementsAre(201, 164, 127, 90));
    // A limit above the start brightens: 127 / 3 is cut to 42.
    EXPECT_THAT(reds(128, 3, 255), ElementsAre(128, 170, 212));
    EXPECT_THAT(reds(128, 0, 50), ElementsAre());
    // 256 lies just outside the range of a colour channel.
    EXPECT_THROW(reds(128, 3, 256), ArgumentError);
}

TEST(DateTimeExtensions, FollowTheSelectedLanguage)
{
    using namespace ui::DateTimeExtensions;

    const DateTime date(2024, 3, 7);
    EXPECT_EQ(ToSelectedLocaleShortDateString(date), u"03/07"_s);
    // Zero months are left out, while zero years are still written, as in "0 years 2 months".
    EXPECT_EQ(ToExperienceYearAndMonthText(1, 0), u"1 year"_s);
    EXPECT_EQ(ToExperienceYearAndMonthText(3, 1), u"3 years 1 month"_s);
    EXPECT_EQ(ToExperienceYearAndMonthText(0, 2), u"0 years 2 months"_s);
    EXPECT_EQ(ToSelectedLocaleYearMonthString(date), u"March 2024"_s);

    // The expectations above are in English, so they have to run before this switch.
    LocalizationSettings::SelectLocale(*LocalizationSettings::AvailableLocales().GetLocale(u"ja-JP"_s));
    EXPECT_EQ(ToSelectedLocaleShortDateString(date), u"03月07日"_s);
    EXPECT_EQ(ToSelectedLocaleShortYearString(date), u"2024年"_s);
    EXPECT_EQ(ToSelectedLocaleYearMonthString(date), u"2024年3月"_s);
    LocalizationSettings::SelectLocale(*LocalizationSettings::AvailableLocales().GetLocale(u"es-ES"_s));
    EXPECT_EQ(ToSelectedLocaleYearMonthString(date), u"marzo de 2024"_s);
}

TEST(GLSTextExtensions, ThePreferredSizeIsThatOfTheNewContent)
{
    const QmlWindow window("BodyText {}");
    // Both calls measure with the same item, so only the text passed in can make the sizes differ.
    const QSizeF line = ui::GLSTextExtensions::PreferredContentSize(window.Root(), u"Hi"_s);
    const QSizeF lines = ui::GLSTextExtensions::PreferredContentSize(window.Root(), u"Hello\nthere"_s);
    EXPECT_GT(lines.width(), line.width());
    EXPECT_GT(lines.height(), line.height());
}

} // namespace
} // namespace kemu::test
