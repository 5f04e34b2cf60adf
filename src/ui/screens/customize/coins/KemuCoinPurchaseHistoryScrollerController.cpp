/*
 * Holds the loaded purchases and turns them into display rows. `AddNewItems` only appends to
 * `_events`; `Reload` then rebuilds the rows from them, while `Clear` empties both.
 */
#include "ui/screens/customize/coins/KemuCoinPurchaseHistoryScrollerController.h"

#include <algorithm>

namespace kemu::ui {
namespace {

// The time is made local before formatting, so the day is the user's own. A status other than
// canceled or pending leaves both flags false.
KemuCoinPurchaseRow RowOf(const domain::KemuCoinPurchaseEvent& event)
{
    return {
        .PurchasedAt = event.PurchasedAt.ToLocal().ToString(u"yyyy.MM.dd"),
        .PurchasedAmount = QString::number(event.PurchasedItemAmount),
        .IsCanceled = event.Status == domain::PurchaseStatus::Canceled,
        .IsPending = event.Status == domain::PurchaseStatus::Pending,
    };
}

} // namespace

void KemuCoinPurchaseHistoryScrollerController::AddNewItems(
    const std::vector<domain::KemuCoinPurchaseEvent>& events)
{
    _events.insert(_events.end(), events.begin(), events.end());
}

void KemuCoinPurchaseHistoryScrollerController::Clear()
{
    _events.clear();
    _rows.Reset();
}

void KemuCoinPurchaseHistoryScrollerController::Reload()
{
    // Built from the whole list, not just the new part: 20 purchases on show and 20 appended give
    // 40 rows.
    std::vector<KemuCoinPurchaseRow> rows(_events.size());
    std::ranges::transform(_events, rows.begin(), RowOf);
    // The rows on show keep their place, so that an appended page does not move the list.
    _rows.Update(std::move(rows));
}

void KemuCoinPurchaseHistoryScrollerController::LoadNext() const
{
    if (OnLoadNext) {
        OnLoadNext();
    }
}

} // namespace kemu::ui
