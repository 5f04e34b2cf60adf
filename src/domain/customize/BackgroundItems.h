#pragma once

#include "domain/customize/ICustomizeItem.h"

#include <QImage>

#include <memory>

namespace kemu::domain {

class BackgroundImageCustomizeItem;
class OriginalBackgroundImageCustomizeItem;

using BackgroundItemPtr = std::shared_ptr<BackgroundImageCustomizeItem>;
using OriginalBackgroundItemPtr = std::shared_ptr<OriginalBackgroundImageCustomizeItem>;

class BackgroundImageCustomizeItem : public ICustomizeItem
{
public:
    explicit BackgroundImageCustomizeItem(CustomizeItemData data) : ICustomizeItem(std::move(data)) {}

    static BackgroundItemPtr Default01();
    static BackgroundItemPtr DefaultCR();
    static BackgroundItemPtr DefaultPractice();

    domain::PreviewType PreviewType() const final { return domain::PreviewType::Image; }
    /// The title, or a name made from the id when there is none.
    QString Name() const final;
    bool IsDefaultItem() const final { return Id() < 0; }
    CustomCategory Kind() const final { return CustomCategory::GameBackground; }
};

/// A background that the player uploads. Its pictures are black until they are set.
class OriginalBackgroundImageCustomizeItem final : public BackgroundImageCustomizeItem
{
public:
    /// Nothing uploaded yet.
    OriginalBackgroundImageCustomizeItem(CustomItemKey key, QString title);
    OriginalBackgroundImageCustomizeItem(int id, CustomItemKey key, QString title, QString thumbnailPath,
                                         QString previewPath);

    const QImage& Preview() const { return _preview; }
    const QImage& Thumbnail() const { return _thumbnail; }
    /// Whether the server holds no picture for it.
    bool IsNoSelected() const { return ThumbnailPath().isEmpty() || PreviewPath().isEmpty(); }
    /// Whether `SetTextures` has never been called; `Clear` does not change that.
    bool NoChoices() const { return !_chosen; }

    void SetTextures(QImage preview, QImage thumbnail);
    void Clear();

private:
    QImage _preview;
    QImage _thumbnail;
    bool _chosen = false;
};

} // namespace kemu::domain
