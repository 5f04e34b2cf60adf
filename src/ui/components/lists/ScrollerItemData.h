#pragma once

#include <QObject>

#include <concepts>
#include <utility>

namespace kemu::ui {

/// A row of a `ScrollerController`: a `Q_GADGET` whose properties are its cell's roles, `itemHeight` among
/// them. Rows are found by their equality.
template <typename T>
concept IScrollerItemData = std::equality_comparable<T> && requires(const T& row) {
    T::staticMetaObject;
    { row.ItemHeight() } -> std::convertible_to<float>;
};

/// A row that shows one value.
template <typename TItem>
class ScrollerListItemBase
{
public:
    explicit ScrollerListItemBase(TItem item = {}) : _item(std::move(item)) {}

    const TItem& Item() const { return _item; }

private:
    TItem _item;
};

/// The row that a `LoadingListItem` fills.
struct LoadingItemData
{
    static constexpr float ItemHeight() { return 50; }
};

} // namespace kemu::ui
