/*
 * Tests the parts of the customize screens: the tabs that pick a slot within a category, the cell
 * of an owned item and the cell of a shop item. The tab tests record each selection event as a
 * pair of slot names, new and previous. The cell tests bind items to a player's settings and check
 * which marks show, and the shop cell is also drawn in a window to measure its text contrast and
 * the size of its thumbnail.
 */
#include "application/Errors.h"
#include "domain/customize/BackgroundItems.h"
#include "domain/customize/VideoItems.h"
#include "platform/Exception.h"
#include "storage/media/VaultixImageRepository.h"
#include "support/graphql/Sandbox.h"
#include "support/platform/Pictures.h"
#include "support/platform/Waiting.h"
#include "support/ui/QmlWindow.h"
#include "ui/screens/customize/items/CustomizeCategoryToggleGroup.h"
#include "ui/screens/customize/items/CustomizeItem.h"
#include "ui/screens/customize/items/CustomizeShopItem.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace kemu::test {
namespace {

using domain::CustomCategory;
using domain::CustomItemKey;
using Family = ui::CustomizeItemCategoryToggleGroup::Family;
using Selection = std::pair<QString, QString>;
using testing::ElementsAreArray;

/// Each slot's tab by its label, and what the selections raised.
class CategoryToggles : public testing::Test
{
protected:
    std::shared_ptr<ui::CustomizeItemCategoryToggleGroup> Group(Family family)
    {
        auto group = ui::MakeViewModel<ui::CustomizeItemCategoryToggleGroup>(family);
        // The subscription is stored in the fixture so that it lasts as long as the test; the
        // handler writes to `raised`, which all groups of a test share.
        subscriptions.push_back(group->OnSelect.Subscribe(
            [this](const CustomItemKey& selected, const std::optional<CustomItemKey>& previous) {
                raised.emplace_back(selected.Name, previous ? QString(previous->Name) : u"none"_s);
            }));
        return group;
    }

    static QStringList TabLabels(ui::CustomizeItemCategoryToggleGroup& group)
    {
        QStringList labels;
        auto* toggles = group.Toggles();
        for (int row = 0; row < toggles->rowCount(); ++row) {
            // Looks the role up by its name, as a QML delegate does, so the test doesn't depend on
            // the role's number.
            labels.append(toggles->data(toggles->index(row), toggles->roleNames().key("label")).toString());
        }
        return labels;
    }

    domain::PlayerCustomSettingsPtr settings = domain::PlayerCustomSettings::Default();
    std::vector<Selection> raised;
    std::vector<Subscription> subscriptions;
};

TEST_F(CategoryToggles, EachFamilyLabelsItsSlotsInTheirOrder)
{
    struct Case
    {
        Family family;
        CustomCategory category;
        QStringList labels;
    };
    // The two families differ in sound effects: the player's own items have separate NH and CH
    // tabs, where the shop has a single HIT tab.
    for (const auto& [family, category, labels] : std::vector<Case>{
             {Family::MyItems, CustomCategory::GameBackground, {u"01"_s, u"CR"_s, u"PR"_s}},
             {Family::MyItems,
              CustomCategory::AwardMovie,
              {u"180"_s, u"HAT"_s, u"HTN"_s, u"LTN"_s, u"BLK"_s, u"WHS"_s, u"BED"_s}},
             {Family::MyItems, CustomCategory::SoundEffect, {u"SB"_s, u"DB"_s, u"NH"_s, u"CH"_s, u"PC"_s}},
             {Family::MyItems, CustomCategory::HitEffect, {u"T20"_s, u"DB"_s, u"SB"_s}},
             {Family::Shop,
              CustomCategory::AwardMovie,
              {u"180"_s, u"HAT"_s, u"HTN"_s, u"LTN"_s, u"BLK"_s, u"WHS"_s, u"BED"_s}},
             {Family::Shop, CustomCategory::SoundEffect, {u"SB"_s, u"DB"_s, u"HIT"_s, u"PC"_s}},
             {Family::Shop, CustomCategory::HitEffect, {u"T20"_s, u"DB"_s, u"SB"_s}},
         }) {
        const auto group = Group(family);
        const CustomItemKey first = CustomItemKey::GetKeys(category).front();
        Await(group->Initialize(settings, category, first));
        EXPECT_EQ(TabLabels(*group), labels) << NameOf(category).toStdString();
    }
}

TEST_F(CategoryToggles, OnlyTheShopsTabsRaiseTheFirstSelection)
{
    const auto mine = Group(Family::MyItems);
    Await(mine->Initialize(settings, CustomCategory::AwardMovie, CustomItemKey::AwardTon80));
    EXPECT_TRUE(raised.empty()) << "The screen lists its first slot itself.";

    const auto shop = Group(Family::Shop);
    // Unlike the other family, the shop raises an event for the slot it opens with. There is no
    // slot before it the first time, hence "none".
    Await(shop->Initialize(settings, CustomCategory::AwardMovie, CustomItemKey::AwardTon80));
    EXPECT_THAT(raised, ElementsAreArray({Selection(u"Ton80"_s, u"none"_s)}));
    Await(shop->Initialize(settings, CustomCategory::AwardMovie, CustomItemKey::AwardTon80));
    EXPECT_EQ(raised.back(), Selection(u"Ton80"_s, u"Ton80"_s)) << "A reopening knows the slot before.";
}

TEST_F(CategoryToggles, ASelectionTellsTheSlotBeforeAndTheSlotOnShowRaisesNothing)
{
    const auto group = Group(Family::MyItems);
    Await(group->Initialize(settings, CustomCategory::HitEffect, CustomItemKey::HitT20));
    // Slot 0 is already on show after `Initialize`, so this raises nothing, and neither does the
    // repeated `Select(1)` at the end. Five calls thus give three events, each naming the slot it
    // leaves.
    group->Select(0);
    group->Select(1);
    group->Select(2);
    group->Select(1);
    group->Select(1);

    EXPECT_THAT(raised, ElementsAreArray({Selection(u"DBull"_s, u"T20"_s), Selection(u"SBull"_s, u"DBull"_s),
                                          Selection(u"DBull"_s, u"SBull"_s)}));
}

TEST_F(CategoryToggles, ACategoryWithoutSlotsFailsAndLeavesNoTabOfTheOneBefore)
{
    const auto group = Group(Family::Shop);
    Await(group->Initialize(settings, CustomCategory::HitEffect, CustomItemKey::HitT20));
    // Makes sure there are tabs to lose; otherwise the empty list checked below would prove
    // nothing.
    ASSERT_EQ(TabLabels(*group).size(), 3);

    // A category that a newer server may send and this build does not know.
    const auto unknown = static_cast<CustomCategory>(9);
    // The call fails, yet the tabs and keys of the category before must be gone afterwards, so
    // that no stale tab can be selected.
    EXPECT_THROW(Await(group->Initialize(settings, unknown, CustomItemKey::HitT20)), NotSupported);
    EXPECT_TRUE(TabLabels(*group).isEmpty());
    EXPECT_TRUE(group->Keys().empty());
}

TEST_F(CategoryToggles, ASlotWithoutATabCannotBeRebound)
{
    const auto group = Group(Family::MyItems);
    Await(group->Initialize(settings, CustomCategory::AwardMovie, CustomItemKey::AwardTon80));
    Await(group->Bind(domain::AwardMovieCustomizeItem::DefaultHatTrick()));

    // Caught by hand instead of with `EXPECT_THROW`, because the message is checked too: it names
    // the item that found no tab.
    try {
        Await(group->Bind(domain::BackgroundImageCustomizeItem::Default01()));
        ADD_FAILURE() << "A background has no tab here.";
    } catch (const application::SystemError& error) {
        EXPECT_EQ(error.Message(), u"Category not found 01 Game"_s);
    }
}

TEST(OwnedItemCell, FollowsTheChoiceForItsSlot)
{
    const auto settings = domain::PlayerCustomSettings::Default();
    const auto inUse = settings->Find(CustomItemKey::AwardTon80);
    // Has the same key as the item in use, so the two compete for one slot and choosing either
    // must unmark the other.
    auto other = std::make_shared<domain::AwardMovieCustomizeItem>(domain::CustomizeItemData{
        .Id = 7, .Key = CustomItemKey::AwardTon80, .ThumbnailPath = inUse->ThumbnailPath()});
    const auto first = ui::MakeViewModel<ui::CustomizeItem>();
    const auto second = ui::MakeViewModel<ui::CustomizeItem>();
    Await(first->Bind(settings, inUse));
    Await(second->Bind(settings, other));
    EXPECT_TRUE(first->SelectedShown() && first->BorderShown() && !first->FocusedShown());
    EXPECT_FALSE(second->SelectedShown() || second->BorderShown());

    // Nothing is bound again here: both cells have to notice the change through the settings they
    // share.
    settings->ChangeItem(other);
    EXPECT_FALSE(first->SelectedShown() || first->BorderShown()) << "Both cells follow, not the last bound.";
    EXPECT_TRUE(second->SelectedShown());

    // After this the second cell no longer listens. The next change selects the first item, and
    // the second keeps its old mark, which shows that it wasn't told.
    second->Dispose();
    settings->ChangeItem(inUse);
    EXPECT_TRUE(first->SelectedShown());
    EXPECT_TRUE(second->SelectedShown()) << "A cell that is gone follows nothing.";
}

TEST(ShopItemCell, AnOwnedItemOffersNoPurchase)
{
    const auto settings = domain::PlayerCustomSettings::Default();
    const auto cell = ui::MakeViewModel<ui::CustomizeShopItem>();
    cell->Bind(settings, std::make_shared<domain::AwardMovieCustomizeItem>(domain::CustomizeItemData{
                             .Id = 402, .Key = CustomItemKey::AwardTon80, .Purchased = true, .Price = 400}));
    EXPECT_TRUE(cell->PurchasedShown());
    EXPECT_FALSE(cell->CanBuy());
    // Focus still draws the border of an owned item, but not the focus mark.
    cell->ToFocus();
    EXPECT_TRUE(cell->BorderShown());
    EXPECT_FALSE(cell->FocusedShown()) << "The purchased mark shows in its place.";
    EXPECT_EQ(cell->PriceValue(), u"400G"_s);
}

/// WCAG's contrast between the commonest colour of `area` in `picture`, its background, and the colour there
/// that stands out from it most.
double ContrastWithin(const QImage& picture, const QRect& area)
{
    const auto luminance = [](const QColor& c) {
        // Undoes the gamma curve of sRGB, since luminance is a weighted sum of linear light, not
        // of stored colour values.
        const auto linear = [](float v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    std::map<QRgb, int> counts;
    // `QRect::bottom()` and `right()` name the last row and column inside the rectangle, so the
    // loops include them.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[picture.pixel(x, y)];
        }
    }
    // Takes the colour with the most pixels as the background, which holds as long as the letters
    // cover less of the area than what lies behind them.
    const double background =
        luminance(std::ranges::max_element(counts, {}, &std::pair<const QRgb, int>::second)->first);
    double contrast = 1;
    for (const auto& [colour, count] : counts) {
        const double other = luminance(colour);
        // The lighter of the two goes on top, whichever it is, so light text on dark counts like
        // dark on light. Black on white gives 1.05 / 0.05 = 21. Taking the largest ratio skips the
        // blended pixels at the edges of letters, which stand out less than their strokes.
        contrast =
            std::max(contrast, (std::max(other, background) + 0.05) / (std::min(other, background) + 0.05));
    }
    return contrast;
}

TEST(ShopItemCell, TheOwnedTagReadsAsATextOnItsButton)
{
    const auto settings = domain::PlayerCustomSettings::Default();
    const auto cell = ui::MakeViewModel<ui::CustomizeShopItem>();
    QmlWindow window(R"(import Kemu.Screens.Customize
        Rectangle {
            id: page
            required property CustomizeShopItem cell
            color: Theme.page
            CustomizeShopItemCell { width: page.width; cell: page.cell }
        })",
                     {{u"cell"_s, QVariant::fromValue(cell.get())}}, {120, 180});
    cell->Bind(settings, std::make_shared<domain::AwardMovieCustomizeItem>(domain::CustomizeItemData{
                             .Id = 402, .Key = CustomItemKey::AwardTon80, .Purchased = true, .Price = 400}));
    window.Settle();
    ASSERT_EQ(window.Text("buttonBuy"), u"Owned"_s);

    // Measures the label alone and not the whole button, so that a border or the page around it
    // can't supply the contrast.
    const auto* label = window.Item("buttonBuy").property("contentItem").value<QQuickItem*>();
    const QImage picture = window.Screenshot();
    const QRectF box = label->mapRectToScene(QRectF(0, 0, label->width(), label->height()));
    // The box is widened to whole pixels and may then reach past the picture, so it is cut to it
    // before pixels are read. 4.5 is the ratio WCAG asks of normal text at level AA.
    EXPECT_GE(ContrastWithin(picture, box.toAlignedRect() & picture.rect()), 4.5);
}

TEST(ShopItemCell, KeepsADownloadedThumbnailAtItsSizeAndAnAssetWhole)
{
    const Sandbox sandbox;
    const auto settings = domain::PlayerCustomSettings::Default();
    const auto cell = ui::MakeViewModel<ui::CustomizeShopItem>();
    const QmlWindow window("import Kemu.Screens.Customize; CustomizeShopItemCell {}",
                           {{u"cell"_s, QVariant::fromValue(cell.get())}}, {100, 160});
    // The picture is wider than the window's 100, so it can't be shown at full size and has to be
    // scaled down.
    const QString address =
        sandbox.PutFile(u"icon.png"_s, Encoded(PlainPicture(Qt::red, {160, 160}))).toString();

    cell->Bind(settings, std::make_shared<domain::BackgroundImageCustomizeItem>(domain::CustomizeItemData{
                             .Id = 9, .Key = CustomItemKey::GameBackground01, .ThumbnailPath = address}));
    // The thumbnail loads in the background, so the sizes mean nothing before it has arrived.
    WaitUntil([&] { return cell->HasThumbnail(); });
    ASSERT_FALSE(cell->Frame().isEmpty());
    EXPECT_LT(cell->Frame().width(), 160);
    // What is kept is the scaled picture, at the size of its frame, and not the full 160 by 160
    // download.
    EXPECT_EQ(cell->Thumbnail().size(), cell->Frame().toSize());

    const QString asset = settings->Find(CustomItemKey::GameBackground01)->ThumbnailPath();
    const QImage shared = Await(storage::VaultixImageRepository(asset).LoadAsync());
    cell->Bind(settings, std::make_shared<domain::BackgroundImageCustomizeItem>(domain::CustomizeItemData{
                             .Id = 10, .Key = CustomItemKey::GameBackground01, .ThumbnailPath = asset}));
    // Copies of a `QImage` share a cache key until one is changed, so equal keys mean that the
    // cell holds the very image the repository gives out. A scaled copy would have a key of its
    // own, and the wait would not succeed.
    WaitUntil([&] { return cell->Thumbnail().cacheKey() == shared.cacheKey(); });
}

} // namespace
} // namespace kemu::test
