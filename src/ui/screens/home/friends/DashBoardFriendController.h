#pragma once

#include "ui/components/players/PlayerValue.h"
#include "ui/navigation/viewmodel/RowModel.h"
#include "ui/navigation/viewmodel/ViewModel.h"

namespace kemu::ui {

/// A cell of the friend strip; without a player, an empty slot.
struct FriendStripRow
{
    Q_GADGET
    Q_PROPERTY(kemu::ui::PlayerValue player MEMBER Player CONSTANT)

public:
    PlayerValue Player;
};

/// The cells of the friend strip and its pulls. The friends come from its owner.
class DashBoardFriendController : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    Q_PROPERTY(kemu::ui::RowModelBase* rows READ Rows CONSTANT FINAL)

public:
    enum class LoadingType
    {
        None = 0,
        First = 1,
        Last = 2,
    };
    Q_ENUM(LoadingType)

    // The end at which the loading cell stands.
    KEMU_PROPERTY(LoadingType, loadingEnd, LoadingEnd)
    // A looping strip has no ends to pull at.
    KEMU_PROPERTY(bool, looping, Looping)

public:
    using OnGetNextPageDelegate = std::function<void(LoadingType)>;

    static constexpr qreal PullThreshold = 60;

    /// Called after a pull past either end. Further pulls are ignored until the next `Reload`.
    OnGetNextPageDelegate RefrashFriendList;

    /// Replaces the cells, and the loading cell, without moving the view. Null is an empty slot.
    void Reload(const std::vector<domain::PlayerPtr>& items);
    void ClearAllItems() { Reload({}); }

    /// The end of a drag. `overshoot` is how far the strip is pulled past its end, or, negative, its start.
    Q_INVOKABLE void EndDrag(qreal overshoot);

    Q_INVOKABLE void LoopToggle_OnValueChanged(bool isOn) { SetLooping(isOn); }

    RowModelBase* Rows() { return &_rows; }

private:
    RowModel<FriendStripRow> _rows;
};

} // namespace kemu::ui
