/*
 * Tests the help pop-ups of the play data screens: two description bubbles, the browser of cricket
 * play types and the lookup of a play type by text. The bubble models are fed with text heights by
 * hand, as their views would do, and then asked for size and place. ItemDescription2 works in
 * timed steps, so its tests set the shared FrameClock to manual and advance it themselves; one
 * further test runs the real view, which measures its own texts.
 */
#include "foundation/localization/LocalizedString.h"
#include "platform/FrameClock.h"
#include "support/ui/QmlWindow.h"
#include "ui/kit/theme/Palette.h"
#include "ui/screens/playdata/help/GameTypeDescription.h"
#include "ui/screens/playdata/help/ItemDescription.h"
#include "ui/screens/playdata/help/ItemDescription2.h"

namespace kemu::test {
namespace {

using ui::CRGameType;
using ui::ItemDescription2;

const QColor Purple(76, 56, 95);

TEST(ItemDescription, GrowsToItsLongestTextAndSitsAboveOrBelowThePoint)
{
    const auto bubble = ui::MakeViewModel<ui::ItemDescription>();
    bubble->SetTextHeight(60);
    bubble->ShowDescription({100, 400}, u"long"_s, Purple, Purple, false);
    // The bubble is 20 higher than its text: 60 + 20 = 80.
    EXPECT_EQ(bubble->BubbleHeight(), 80);
    // The centre lies half the bubble's height, 40, plus a gap of 15 above the point: 400 - 55 =
    // 345. With the last argument true it lies as far below, at 455.
    EXPECT_EQ(bubble->CentreY(), 400 - (40 + 15));

    bubble->SetTextHeight(20);
    bubble->ShowDescription({100, 400}, u"short"_s, Purple, Purple, true);
    // A text of 20 alone would need 40, but the bubble keeps the greatest height it has had.
    EXPECT_EQ(bubble->BubbleHeight(), 80);
    EXPECT_EQ(bubble->CentreY(), 400 + (40 + 15));
    EXPECT_TRUE(bubble->Shown());
    bubble->Close();
    EXPECT_FALSE(bubble->Shown());
}

class ItemDescription2Test : public testing::Test
{
protected:
    // In manual mode time moves only through Advance, so the delays pass at once and at exact
    // moments, without real waiting.
    ItemDescription2Test() { FrameClock::Instance().SetManual(); }

    // Sets the properties that otherwise come from the view's measured texts. The numbers differ
    // from one another, so a height that is left out or counted twice shows in the sum.
    std::shared_ptr<ItemDescription2> Measured()
    {
        auto bubble = ui::MakeViewModel<ItemDescription2>();
        bubble->setProperty("entryTitleHeight", 20);
        bubble->setProperty("entryDescriptionHeight", 40);
        bubble->setProperty("exampleHeight", 30);
        bubble->setProperty("exampleTitleHeight", 10);
        bubble->setProperty("exampleDescriptionHeight", 50);
        return bubble;
    }

    static void Show(ItemDescription2& bubble, const QString& exampleTitle)
    {
        bubble.ShowDescription({0, 500}, Purple, u"Reduce"_s, u"How"_s, exampleTitle, u"501 to 180"_s);
    }

    static void Wait(Duration duration) { FrameClock::Instance().Advance(duration); }

    // Height with the example folded: title 20, description 40 and the row of 30 that stands for
    // the example, with three spacings in all and the margins.
    static constexpr qreal Folded =
        2 * ItemDescription2::Spacing + ItemDescription2::Margins + 20 + 40 + ItemDescription2::Spacing + 30;
    // What unfolding adds: the example's title of 10 and its description of 50, with three more
    // spacings.
    static constexpr qreal Example = 3 * ItemDescription2::Spacing + 10 + 50;
};

TEST_F(ItemDescription2Test, OpensAboveThePointOnceMeasuredAndUnfoldsItsExampleMeasuredOnce)
{
    const auto bubble = Measured();
    Show(*bubble, u"Example"_s);
    EXPECT_TRUE(bubble->Shown());
    // Shown is set at once, while the bubble itself stays hidden until MeasureDelay has passed and
    // its height is known.
    EXPECT_FALSE(bubble->BubbleShown());
    Wait(ItemDescription2::MeasureDelay);
    EXPECT_TRUE(bubble->BubbleShown());
    EXPECT_EQ(bubble->BubbleHeight(), Folded);
    // Here the whole height is taken off along with the gap of 15, where ItemDescription takes off
    // half of its height.
    EXPECT_EQ(bubble->CentreY(), 500 - 15 - Folded);
    EXPECT_FALSE(bubble->ExampleShown());
    // Both delays count from the call of ShowDescription, so only the difference is left to wait.
    Wait(ItemDescription2::ExampleDelay - ItemDescription2::MeasureDelay);
    EXPECT_TRUE(bubble->ExampleShown());

    bubble->ToggleExample();
    // The open state changes at once, but the height grows only after another MeasureDelay.
    // Folding again, below, needs no wait.
    EXPECT_TRUE(bubble->IsOpen());
    Wait(ItemDescription2::MeasureDelay);
    EXPECT_EQ(bubble->BubbleHeight(), Folded + Example);
    bubble->ToggleExample();
    EXPECT_EQ(bubble->BubbleHeight(), Folded);

    // The example was measured at its first unfolding. A later change of this height must not
    // alter the bubble, so the sum still holds 50, not 500.
    bubble->setProperty("exampleDescriptionHeight", 500);
    bubble->ToggleExample();
    Wait(ItemDescription2::MeasureDelay);
    EXPECT_EQ(bubble->BubbleHeight(), Folded + Example);
}

TEST_F(ItemDescription2Test, LeavesOutAnEmptyExample)
{
    const auto bubble = Measured();
    Show(*bubble, {});
    Wait(ItemDescription2::ExampleDelay);
    EXPECT_FALSE(bubble->ExampleShown());
    // Without an example title both the row of 30 and its spacing drop out, and toggling adds
    // nothing even after the delay.
    EXPECT_EQ(bubble->BubbleHeight(), 2 * ItemDescription2::Spacing + ItemDescription2::Margins + 20 + 40);
    bubble->ToggleExample();
    Wait(ItemDescription2::MeasureDelay);
    EXPECT_EQ(bubble->BubbleHeight(), 2 * ItemDescription2::Spacing + ItemDescription2::Margins + 20 + 40);
}

TEST_F(ItemDescription2Test, ForgetsWhatAnEarlierShowOrUnfoldingWasAboutToDo)
{
    const auto bubble = Measured();
    Show(*bubble, u"Example"_s);
    // Half the delay leaves the first show's steps pending when the second show starts; they must
    // not act on the new one.
    Wait(ItemDescription2::MeasureDelay / 2);
    Show(*bubble, u"Example"_s);
    Wait(ItemDescription2::ExampleDelay);
    EXPECT_EQ(bubble->BubbleHeight(), Folded);

    bubble->ToggleExample();
    // The second toggle comes before the unfolding has been measured, so the pending step must not
    // enlarge a bubble that is folded again.
    bubble->ToggleExample();
    Wait(ItemDescription2::MeasureDelay);
    EXPECT_EQ(bubble->BubbleHeight(), Folded);

    Show(*bubble, u"Example"_s);
    bubble->Close();
    // Waits past both delays to prove that Close() cancelled them: nothing reopens, and the height
    // is back at 0.
    Wait(ItemDescription2::ExampleDelay);
    EXPECT_FALSE(bubble->Shown());
    EXPECT_FALSE(bubble->ExampleShown());
    EXPECT_EQ(bubble->BubbleHeight(), 0);
}

TEST(ItemDescription2View, MeasuresItsTextsAndUnfoldsByATap)
{
    // This test has no fixture, so it sets the clock to manual itself.
    FrameClock::Instance().SetManual();
    const auto bubble = ui::MakeViewModel<ItemDescription2>();
    QmlWindow window("import Kemu.Screens.PlayData\nItem { property var model\n"
                     "ItemDescription2View { model: parent.model } }",
                     {{u"model"_s, QVariant::fromValue(bubble.get())}});
    bubble->ShowDescription({195, 700}, Purple, u"Reduce"_s, u"A text\nof two lines"_s, u"501 → 180"_s,
                            u"Three darts"_s);
    window.Advance(ItemDescription2::ExampleDelay);
    const qreal folded = bubble->BubbleHeight();
    // Real text heights depend on the font, so the test checks only that they add something to the
    // margins and spacings, and that the view's item takes the height the model worked out.
    EXPECT_GT(folded, ItemDescription2::Margins + 3 * ItemDescription2::Spacing);
    EXPECT_EQ(window.Item("itemDescription2").height(), folded);

    window.Tap("buttonExample");
    window.Advance(ItemDescription2::MeasureDelay);
    EXPECT_GT(bubble->BubbleHeight(), folded);
    EXPECT_TRUE(window.Text("itemDescription2").contains(u"501 → 180\nThree darts"_s));

    window.Tap("buttonCloseDescription");
    EXPECT_FALSE(bubble->Shown());
}

TEST(GameTypeDescription, BrowsesTheTypesAndReturnsToItsOwn)
{
    const auto description = ui::MakeViewModel<ui::GameTypeDescription>();
    // Show() fixes the pop-up's own type. Choose() changes only the type being looked at, and
    // CloseAllTypes() goes back to the own one.
    description->Show(CRGameType::MARKKING);
    EXPECT_EQ(description->TypeName(), LocalizedString::Get(Table::Label, u"MarkKing"_s));
    EXPECT_EQ(description->TypePictureSize(), QSizeF(69, 82));
    EXPECT_EQ(description->FrameHeight(), 200);
    // Toggles are addressed by index: 5 stands for MARKKING and 2 for Aggressive. Just the toggle
    // of the type on show is lit in these checks.
    EXPECT_TRUE(description->Toggle(5).IsOn());
    EXPECT_EQ(description->Toggle(5).Color(), ui::Palette::Color(ui::Palette::Entry::CRColor));

    description->ShowAllTypes();
    EXPECT_EQ(description->FrameHeight(), 610);
    description->Choose(2);
    EXPECT_EQ(description->TypeName(), LocalizedString::Get(Table::Label, u"Aggressive"_s));
    EXPECT_FALSE(description->Toggle(5).IsOn());
    EXPECT_EQ(description->Toggle(5).Color(), ui::Palette::Color(ui::Palette::Entry::TextColorGray));
    EXPECT_TRUE(description->Toggle(2).IsOn());

    description->CloseAllTypes();
    EXPECT_EQ(description->TypeName(), LocalizedString::Get(Table::Label, u"MarkKing"_s));
    EXPECT_TRUE(description->Toggle(5).IsOn());
    EXPECT_FALSE(description->Toggle(2).IsOn());
    EXPECT_EQ(description->FrameHeight(), 200);
    EXPECT_FALSE(description->AllTypesShown());
}

TEST(CricketPlayTypes, AreFoundByTheServersExactText)
{
    EXPECT_EQ(ui::FindCricketPlayType(u"MARK KING"_s), CRGameType::MARKKING);
    EXPECT_EQ(ui::FindCricketPlayType(u"GAME RULER"_s), CRGameType::GAMERULER);
    // The match is case-sensitive. An unknown or empty text gives nullopt, not a default type.
    EXPECT_EQ(ui::FindCricketPlayType(u"Mark King"_s), std::nullopt);
    EXPECT_EQ(ui::FindCricketPlayType({}), std::nullopt);
}

} // namespace
} // namespace kemu::test
