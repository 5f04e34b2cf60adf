#pragma once

#include "domain/customize/CustomItemKey.h"

#include <QString>

#include <memory>
#include <optional>

namespace kemu::domain {

enum class PreviewType
{
    Image = 0,
    Video = 1
};

/// What an item is built from; each kind of item takes what it has use for.
struct CustomizeItemData
{
    int Id = 0;
    CustomItemKey Key;
    QString PreviewPath;
    /// A still of the preview video; backgrounds have none.
    QString PreviewThumbnailPath;
    QString ThumbnailPath;
    /// For backgrounds and hit effects.
    std::optional<QString> Title;
    bool Purchased = false;
    bool IsNew = false;
    int Price = 0;
};

/// Something that can fill a customize slot. The paths of a default item are addresses in the
/// asset store, those of any other item are on the web.
class ICustomizeItem
{
public:
    virtual ~ICustomizeItem() = default;

    int Id() const { return _data.Id; }
    virtual domain::PreviewType PreviewType() const = 0;
    const CustomItemKey& Key() const { return _data.Key; }
    virtual QString Name() const = 0;
    const QString& PreviewPath() const { return _data.PreviewPath; }
    const QString& ThumbnailPath() const { return _data.ThumbnailPath; }
    bool Purchased() const { return _data.Purchased; }
    bool IsNew() const { return _data.IsNew; }
    bool IsFree() const { return _data.Price == 0; }
    /// In KemuCoin.
    int Price() const { return _data.Price; }
    virtual bool IsDefaultItem() const = 0;
    /// Which of the four item classes this is.
    virtual CustomCategory Kind() const = 0;
    /// For messages, such as "Ton80#0012".
    QString ToString() const { return NumberedName(Key().Name); }

    /// The same kind, slot and id. Compare the items (`*a == *b`), not the pointers.
    friend bool operator==(const ICustomizeItem& a, const ICustomizeItem& b)
    {
        return a.Kind() == b.Kind() && a.Key() == b.Key() && a.Id() == b.Id();
    }

protected:
    explicit ICustomizeItem(CustomizeItemData data) : _data(std::move(data)) {}

    const CustomizeItemData& Data() const { return _data; }
    /// Such as "bg#0012" or "award#-0001".
    QString NumberedName(const QString& prefix) const;

private:
    CustomizeItemData _data;
};

using CustomizeItemPtr = std::shared_ptr<ICustomizeItem>;

std::size_t qHash(const ICustomizeItem& item, std::size_t seed = 0);

} // namespace kemu::domain
