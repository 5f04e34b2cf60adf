#pragma once

#include "domain/account/KemuCoin.h"
#include "ui/navigation/viewmodel/RowModel.h"
#include "ui/navigation/viewmodel/ViewModel.h"

#include <functional>
#include <vector>

namespace kemu::ui {

/// One purchase as its row shows it.
struct KemuCoinPurchaseRow
{
    Q_GADGET
    Q_PROPERTY(QString purchasedAt MEMBER PurchasedAt CONSTANT)
    Q_PROPERTY(QString purchasedAmount MEMBER PurchasedAmount CONSTANT)
    Q_PROPERTY(bool canceled MEMBER IsCanceled CONSTANT)
    Q_PROPERTY(bool pending MEMBER IsPending CONSTANT)

public:
    QString PurchasedAt;
    QString PurchasedAmount;
    bool IsCanceled = false;
    bool IsPending = false;
};

/// The purchases behind a `KemuCoinPurchaseHistoryList`. Added purchases show on `Reload`; `Clear` empties
/// the list at once.
class KemuCoinPurchaseHistoryScrollerController : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    Q_PROPERTY(kemu::ui::RowModelBase* rows READ Rows CONSTANT FINAL)

public:
    /// Called for every pull past the end, also while an earlier one is loading: the screen decides.
    std::function<void()> OnLoadNext;

    void AddNewItems(const std::vector<domain::KemuCoinPurchaseEvent>& events);
    void Clear();
    /// Shows the purchases, where the list stands.
    void Reload();

    [[nodiscard]] RowModelBase* Rows() { return &_rows; }
    Q_INVOKABLE void LoadNext() const;

private:
    std::vector<domain::KemuCoinPurchaseEvent> _events;
    RowModel<KemuCoinPurchaseRow> _rows;
};

} // namespace kemu::ui
