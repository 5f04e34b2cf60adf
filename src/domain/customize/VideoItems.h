/*
 * Defines the customize items that are previewed by video: a common base and three final classes
 * for award movies, hit effects and sound effects. The base marks built-in items by a reserved id
 * and offers the template that the static factories use to create them. Each concrete class adds
 * only its factories, its display name and its category.
 */
#pragma once

#include "domain/customize/ICustomizeItem.h"

#include <memory>

namespace kemu::domain {

// Declared ahead so that the pointer aliases exist before the classes whose factories return them.
class AwardMovieCustomizeItem;
class HitEffectCustomizeItem;
class SoundEffectCustomizeItem;

using AwardMovieItemPtr = std::shared_ptr<AwardMovieCustomizeItem>;
using HitEffectItemPtr = std::shared_ptr<HitEffectCustomizeItem>;
using SoundEffectItemPtr = std::shared_ptr<SoundEffectCustomizeItem>;

/// An item whose preview is a video.
class VideoCustomizeItem : public ICustomizeItem
{
public:
    // Reserved for built-in items: `IsDefaultItem` goes by this id alone, so an item from
    // elsewhere that carried -1 would count as built in.
    static constexpr int DefaultItemId = -1;

    explicit VideoCustomizeItem(CustomizeItemData data) : ICustomizeItem(std::move(data)) {}

    // The `domain::` prefix is needed because inside the class the method's name hides the enum's.
    domain::PreviewType PreviewType() const final { return domain::PreviewType::Video; }
    bool IsDefaultItem() const final { return Id() == DefaultItemId; }
    const QString& PreviewThumbnailPath() const { return Data().PreviewThumbnailPath; }
    /// Whether the preview is a page of the video site and not a file.
    bool IsYoutubePreview() const;

protected:
    // `Item` must be constructible from `CustomizeItemData`, which the derived classes get by
    // inheriting the constructor. They reach the private `DefaultData` only through this template.
    template <typename Item>
    static std::shared_ptr<Item> CreateDefaultItem(CustomItemKey key, const QString& suffix)
    {
        return std::make_shared<Item>(DefaultData(key, suffix));
    }

private:
    static CustomizeItemData DefaultData(CustomItemKey key, const QString& suffix);
};

class AwardMovieCustomizeItem final : public VideoCustomizeItem
{
public:
    using VideoCustomizeItem::VideoCustomizeItem;

    static AwardMovieItemPtr DefaultTon80();
    static AwardMovieItemPtr DefaultHatTrick();
    static AwardMovieItemPtr DefaultHighTon();
    static AwardMovieItemPtr DefaultLowTon();
    static AwardMovieItemPtr DefaultWhiteHorse();
    static AwardMovieItemPtr Default3InTheBed();
    static AwardMovieItemPtr Default3InTheBlack();

    QString Name() const override { return NumberedName(u"award"_s); }
    CustomCategory Kind() const override { return CustomCategory::AwardMovie; }
};

class HitEffectCustomizeItem final : public VideoCustomizeItem
{
public:
    using VideoCustomizeItem::VideoCustomizeItem;

    static HitEffectItemPtr DefaultSBull();
    static HitEffectItemPtr DefaultDBull();
    static HitEffectItemPtr DefaultT20();

    // An item without a title gets an empty name, not an error.
    QString Name() const override { return Data().Title.value_or(QString()); }
    CustomCategory Kind() const override { return CustomCategory::HitEffect; }
};

class SoundEffectCustomizeItem final : public VideoCustomizeItem
{
public:
    using VideoCustomizeItem::VideoCustomizeItem;

    static SoundEffectItemPtr DefaultSBullSound();
    static SoundEffectItemPtr DefaultDBullSound();
    static SoundEffectItemPtr DefaultNormalHitSound();
    static SoundEffectItemPtr DefaultCRHitSound();
    static SoundEffectItemPtr DefaultPlayerChangeSound();

    // Always empty, so callers can't tell sound effects apart by name.
    QString Name() const override { return {}; }
    CustomCategory Kind() const override { return CustomCategory::SoundEffect; }
};

} // namespace kemu::domain
