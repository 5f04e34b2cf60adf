/*
 * Builds the built-in award movie, hit effect and sound effect items, and tells whether a preview
 * belongs to the video site. Each factory passes a slot key and a path suffix to
 * `CreateDefaultItem`, which has `DefaultData` fill the record and wraps it in the concrete class.
 * The key ties an item to its slot and the suffix picks its media, so the two must be kept
 * matched. Nothing is cached: two calls of a factory give two separate objects.
 */
#include "domain/customize/VideoItems.h"

#include "domain/customize/CustomizeConstraints.h"
#include "foundation/StringExtensions.h"

namespace kemu::domain {

bool VideoCustomizeItem::IsYoutubePreview() const
{
    // Worked out from the preview path on each call; no flag is stored that could fall out of step
    // with the path.
    return StringExtensions::IsYoutubeContentsURL(PreviewPath());
}

// One suffix feeds all three address generators, so the preview, its thumbnail and the item's
// thumbnail can't point at different defaults.
CustomizeItemData VideoCustomizeItem::DefaultData(CustomItemKey key, const QString& suffix)
{
    // Designated initializers must stay in the order in which `CustomizeItemData` declares its
    // fields. All built-in items share the one id, so only the key tells them apart.
    return {
        .Id = DefaultItemId,
        .Key = key,
        .PreviewPath = CustomizeConstraints::GeneratePreviewAddress(suffix),
        .PreviewThumbnailPath = CustomizeConstraints::GeneratePreviewThumbnailAddress(suffix),
        .ThumbnailPath = CustomizeConstraints::GenerateThumbnailAddress(suffix),
        .Purchased = true,
    };
}

AwardMovieItemPtr AwardMovieCustomizeItem::DefaultTon80()
{
    return CreateDefaultItem<AwardMovieCustomizeItem>(CustomItemKey::AwardTon80, u"award/default_ton80"_s);
}

AwardMovieItemPtr AwardMovieCustomizeItem::DefaultHatTrick()
{
    return CreateDefaultItem<AwardMovieCustomizeItem>(CustomItemKey::AwardHatTrick, u"award/default_hat"_s);
}

AwardMovieItemPtr AwardMovieCustomizeItem::DefaultHighTon()
{
    // One letter separates this suffix from the low ton's `default_lton`. A swap would still
    // compile and give the slot the other movie.
    return CreateDefaultItem<AwardMovieCustomizeItem>(CustomItemKey::AwardHighTon, u"award/default_hton"_s);
}

AwardMovieItemPtr AwardMovieCustomizeItem::DefaultLowTon()
{
    return CreateDefaultItem<AwardMovieCustomizeItem>(CustomItemKey::AwardLowTon, u"award/default_lton"_s);
}

AwardMovieItemPtr AwardMovieCustomizeItem::DefaultWhiteHorse()
{
    return CreateDefaultItem<AwardMovieCustomizeItem>(CustomItemKey::AwardWhiteHorse,
                                                      u"award/default_horse"_s);
}

AwardMovieItemPtr AwardMovieCustomizeItem::Default3InTheBed()
{
    return CreateDefaultItem<AwardMovieCustomizeItem>(CustomItemKey::Award3InTheBed, u"award/default_bed"_s);
}

AwardMovieItemPtr AwardMovieCustomizeItem::Default3InTheBlack()
{
    return CreateDefaultItem<AwardMovieCustomizeItem>(CustomItemKey::Award3InTheBlack,
                                                      u"award/default_black"_s);
}

HitEffectItemPtr HitEffectCustomizeItem::DefaultSBull()
{
    return CreateDefaultItem<HitEffectCustomizeItem>(CustomItemKey::HitSBull,
                                                     u"hiteffect/default_hit_sbull"_s);
}

HitEffectItemPtr HitEffectCustomizeItem::DefaultDBull()
{
    return CreateDefaultItem<HitEffectCustomizeItem>(CustomItemKey::HitDBull,
                                                     u"hiteffect/default_hit_dbull"_s);
}

HitEffectItemPtr HitEffectCustomizeItem::DefaultT20()
{
    return CreateDefaultItem<HitEffectCustomizeItem>(CustomItemKey::HitT20, u"hiteffect/default_hit_t20"_s);
}

SoundEffectItemPtr SoundEffectCustomizeItem::DefaultSBullSound()
{
    return CreateDefaultItem<SoundEffectCustomizeItem>(CustomItemKey::SoundSBull, u"sound/default_sbull"_s);
}

SoundEffectItemPtr SoundEffectCustomizeItem::DefaultDBullSound()
{
    return CreateDefaultItem<SoundEffectCustomizeItem>(CustomItemKey::SoundDBull, u"sound/default_dbull"_s);
}

SoundEffectItemPtr SoundEffectCustomizeItem::DefaultNormalHitSound()
{
    return CreateDefaultItem<SoundEffectCustomizeItem>(CustomItemKey::SoundNormalHit,
                                                       u"sound/default_normal_hit"_s);
}

SoundEffectItemPtr SoundEffectCustomizeItem::DefaultCRHitSound()
{
    return CreateDefaultItem<SoundEffectCustomizeItem>(CustomItemKey::SoundCRHit, u"sound/default_cr_hit"_s);
}

SoundEffectItemPtr SoundEffectCustomizeItem::DefaultPlayerChangeSound()
{
    // The suffix says only `change`, while the key is `SoundPlayerChange`; the two texts needn't
    // match, as nothing here derives one from the other.
    return CreateDefaultItem<SoundEffectCustomizeItem>(CustomItemKey::SoundPlayerChange,
                                                       u"sound/default_change"_s);
}

} // namespace kemu::domain
