/*
 * Builds the game background items: one built-in item for each of three slots, and the item that
 * holds a player's own upload. The built-in ones share a helper that derives both asset addresses
 * from one suffix. An uploaded item starts with placeholder pictures, which `SetTextures` replaces
 * and `Clear` brings back.
 */
#include "domain/customize/BackgroundItems.h"

#include "domain/customize/CustomizeConstraints.h"

namespace kemu::domain {

namespace {

BackgroundItemPtr DefaultBackground(int id, CustomItemKey key, const QString& suffix)
{
    return std::make_shared<BackgroundImageCustomizeItem>(CustomizeItemData{
        .Id = id,
        .Key = key,
        .PreviewPath = CustomizeConstraints::GeneratePreviewAddress(suffix),
        .ThumbnailPath = CustomizeConstraints::GenerateThumbnailAddress(suffix),
        .Title = QString(),
        .Purchased = true,
    });
}

} // namespace

BackgroundItemPtr BackgroundImageCustomizeItem::Default01()
{
    // The negative id is what makes `IsDefaultItem` true, so the built-in items must stay below 0.
    return DefaultBackground(-1, CustomItemKey::GameBackground01,
                             CustomizeConstraints::Default01GameBackgroundPath);
}

BackgroundItemPtr BackgroundImageCustomizeItem::DefaultCR()
{
    return DefaultBackground(-2, CustomItemKey::GameBackgroundCr,
                             CustomizeConstraints::DefaultCRGameBackgroundPath);
}

BackgroundItemPtr BackgroundImageCustomizeItem::DefaultPractice()
{
    return DefaultBackground(-3, CustomItemKey::GameBackgroundPractice,
                             CustomizeConstraints::DefaultPracticeGameBackgroundPath);
}

QString BackgroundImageCustomizeItem::Name() const
{
    // Only an absent title is replaced: id 12 without one gives "bg#0012", while a title that is
    // set but empty is returned as it is.
    return Data().Title.value_or(NumberedName(u"bg"_s));
}

// With both paths empty, `IsNoSelected` is true, and id 0 keeps the item from counting as a
// default one.
OriginalBackgroundImageCustomizeItem::OriginalBackgroundImageCustomizeItem(CustomItemKey key, QString title)
    : OriginalBackgroundImageCustomizeItem(0, key, std::move(title), {}, {})
{}

OriginalBackgroundImageCustomizeItem::OriginalBackgroundImageCustomizeItem(int id, CustomItemKey key,
                                                                           QString title,
                                                                           QString thumbnailPath,
                                                                           QString previewPath)
    : BackgroundImageCustomizeItem({
          .Id = id,
          .Key = key,
          .PreviewPath = std::move(previewPath),
          .ThumbnailPath = std::move(thumbnailPath),
          .Title = std::move(title),
          .Purchased = true,
      })
{
    // Gives both getters a valid picture from the start. As `_chosen` is untouched, `NoChoices`
    // stays true until `SetTextures` is called.
    Clear();
}

void OriginalBackgroundImageCustomizeItem::SetTextures(QImage preview, QImage thumbnail)
{
    _preview = std::move(preview);
    _thumbnail = std::move(thumbnail);
    _chosen = true;
}

void OriginalBackgroundImageCustomizeItem::Clear()
{
    // A `QImage` made from a size has uninitialised pixels, so the fill is needed to make it
    // black.
    _preview = QImage(1, 1, QImage::Format_RGB32);
    _preview.fill(Qt::black);
    // Both images share one pixel buffer until either is written to, as `QImage` copies on write.
    _thumbnail = _preview;
}

} // namespace kemu::domain
