/*
 * Covers the customizable slots, the items that fill them and the settings object that maps one to
 * the other. A key made of name and category identifies a slot, and an item carries its key
 * together with an id. Settings look an item up by its key and announce a replacement to
 * subscribers, so equality and hashing of keys and items carry the rest.
 */
#include "domain/customize/BackgroundItems.h"
#include "domain/customize/PlayerCustomSettings.h"
#include "domain/customize/VideoItems.h"
#include "platform/Exception.h"
#include "support/platform/Testing.h"

#include <climits>

namespace kemu::test {

using namespace domain;
using Key = CustomItemKey;
using testing::ElementsAre;

TEST(CustomItemKey, IsToldApartByNameAndCategory)
{
    // The middle argument takes no part in equality or in the hash. The two must ignore the same
    // fields, or equal keys would be missed in a hashed container.
    const Key byHand("SBull", "x", CustomCategory::HitEffect);
    EXPECT_EQ(byHand, Key::HitSBull);
    EXPECT_EQ(qHash(byHand), qHash(Key::HitSBull));
    EXPECT_NE(byHand, Key::SoundSBull);
    EXPECT_FALSE(Key::SoundSBull.IsHitEffectKey());
}

TEST(CustomItemKey, TheShopHasNoCricketHitSound)
{
    EXPECT_THAT(Key::GetKeysInShop(CustomCategory::SoundEffect),
                ElementsAre(Key::SoundSBull, Key::SoundDBull, Key::SoundNormalHit, Key::SoundPlayerChange));
    // 4 lies outside the four categories, so the lookup has to refuse it rather than return an
    // empty list.
    EXPECT_THROW(Key::GetKeysInShop(static_cast<CustomCategory>(4)), NotSupported);
}

TEST(CustomItemKey, OnlyBackgroundsStandForGames)
{
    EXPECT_EQ(Key::GameBackgroundCr.ToRepresentativeGameCode(), GameCode::StandardCR);
    // A background can serve several games, and this call picks one to stand for them: CountUp for
    // practice.
    EXPECT_EQ(Key::GameBackgroundPractice.ToRepresentativeGameCode(), GameCode::CountUp);
    EXPECT_THAT(
        [] { Key::AwardTon80.ToGameCodeArray(); },
        testing::ThrowsMessage<NotSupported>(testing::StrEq("Ton80 not support to convert to GameCode.")));
}

TEST(CustomizeItem, IsNamedByItsTitleOrItsId)
{
    // The id is padded to four digits, with the sign placed before the padding, so -1 reads -0001.
    // INT_MIN must print in full, although negating it would overflow an int. A title takes the
    // place of the id.
    EXPECT_EQ(AwardMovieCustomizeItem({.Id = 12}).Name(), u"award#0012"_s);
    EXPECT_EQ(AwardMovieCustomizeItem::DefaultTon80()->Name(), u"award#-0001"_s);
    EXPECT_EQ(BackgroundImageCustomizeItem({.Id = INT_MIN}).Name(), u"bg#-2147483648"_s);
    EXPECT_EQ(BackgroundImageCustomizeItem({.Id = 3, .Title = u"Neon"_s}).Name(), u"Neon"_s);
    EXPECT_EQ(BackgroundImageCustomizeItem::DefaultCR()->Name(), QString());
}

TEST(CustomizeItem, EqualsAnItemOfItsKindSlotAndId)
{
    const BackgroundImageCustomizeItem item({.Id = 4, .Key = Key::GameBackground01, .Price = 10});
    const OriginalBackgroundImageCustomizeItem own(4, Key::GameBackground01, {}, {}, {});
    // Equality crosses classes: a user's own background equals a plain one with the same key and
    // id, and price plays no part. The award item below has the same key and id but another kind,
    // so it differs.
    EXPECT_TRUE(item == own);
    EXPECT_EQ(qHash(item), qHash(own));
    EXPECT_FALSE(item == BackgroundImageCustomizeItem({.Id = 5, .Key = Key::GameBackground01}));
    EXPECT_FALSE(item == BackgroundImageCustomizeItem({.Id = 4, .Key = Key::GameBackgroundCr}));
    EXPECT_FALSE(item == AwardMovieCustomizeItem({.Id = 4, .Key = Key::GameBackground01}));
    // A negative id alone does not make an item a default; the default award above shows -1, and
    // -2 is not one.
    EXPECT_FALSE(AwardMovieCustomizeItem({.Id = -2}).IsDefaultItem());
}

TEST(CustomizeItem, AnOwnBackgroundStaysChosenWhenCleared)
{
    OriginalBackgroundImageCustomizeItem own(Key::GameBackground01, u"Mine"_s);
    EXPECT_TRUE(own.IsNoSelected() && own.NoChoices());
    QImage red(2, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    own.SetTextures(red, red.scaled(1, 1));
    EXPECT_EQ(own.Preview(), red);
    // Clearing paints the picture black instead of removing it, so the item still counts as a
    // choice, unlike the newly built one above.
    own.Clear();
    EXPECT_EQ(own.Thumbnail().pixelColor(0, 0), QColor(Qt::black));
    EXPECT_FALSE(own.NoChoices());
}

TEST(PlayerCustomSettings, EverySlotHasItsOwnFreeDefault)
{
    using enum CustomCategory;
    QSet<QString> previews;
    for (const CustomCategory category : {GameBackground, AwardMovie, SoundEffect, HitEffect}) {
        EXPECT_EQ(PlayerCustomSettings::Default()->FindAll(category).size(), Key::GetKeys(category).size());
        for (const Key& key : Key::GetKeys(category)) {
            // Settings built without items still answer for each key, with the default of that
            // slot.
            const auto item = PlayerCustomSettings().Find(key);
            EXPECT_EQ(item->Kind(), category);
            EXPECT_TRUE(item->IsDefaultItem() && item->IsFree() && item->Purchased()) << key.ToString();
            previews << item->PreviewPath();
        }
    }
    // The set drops repeats, so two slots that shared a preview path would bring the number below
    // 18.
    EXPECT_EQ(previews.size(), 18);
    EXPECT_EQ(HitEffectCustomizeItem::DefaultT20()->PreviewThumbnailPath(),
              u"customize/preview/thumbnail/hiteffect/default_hit_t20"_s);
    EXPECT_THROW(PlayerCustomSettings::DefaultItem({"T19", "T19", HitEffect}), MissingValue);
}

TEST(PlayerCustomSettings, AChoiceReplacesTheSlotsItemAndIsAnnounced)
{
    const auto sound = [](int id) -> CustomizeItemPtr {
        return std::make_shared<SoundEffectCustomizeItem>(
            CustomizeItemData{.Id = id, .Key = Key::SoundCRHit});
    };
    PlayerCustomSettings settings({sound(1)});
    std::vector<CustomizeItemPtr> announced;
    const auto listening =
        settings.OnChangeCustomizeItem.Subscribe([&](const Key& key, const CustomizeItemPtr& item) {
            // The lookup runs inside the handler, so the slot must already hold the new item when
            // the change is announced.
            EXPECT_EQ(settings.Find(key), item);
            announced.push_back(item);
        });
    const auto bought = sound(2);
    settings.ChangeItem(bought);
    EXPECT_THAT(announced, ElementsAre(bought));
    // Only the slot given at construction is listed; the other sound slots are not filled with
    // defaults here.
    EXPECT_THAT(settings.FindAll(CustomCategory::SoundEffect), ElementsAre(bought));
    // Both items carry the same key, so neither could win without silently dropping the other;
    // construction refuses them.
    EXPECT_THROW(PlayerCustomSettings({sound(1), sound(2)}), ArgumentError);
}

} // namespace kemu::test
