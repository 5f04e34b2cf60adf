/*
 * Turns players into the cells of the friend strip and a long enough pull into a request to its
 * owner. The loading end is set by a pull and cleared by Reload, which lets the next pull through.
 */
#include "ui/screens/home/friends/DashBoardFriendController.h"

#include "ui/components/Notify.h"

namespace kemu::ui {

void DashBoardFriendController::Reload(const std::vector<domain::PlayerPtr>& items)
{
    std::vector<FriendStripRow> rows;
    rows.reserve(items.size());
    for (const domain::PlayerPtr& player : items) {
        rows.push_back({{player}});
    }
    _rows.Update(std::move(rows));
    SetLoadingEnd(LoadingType::None);
}

void DashBoardFriendController::EndDrag(qreal overshoot)
{
    // A pull of exactly 60 is still too short; 61 asks at the last end, -61 at the first.
    if (_loadingEnd != LoadingType::None || qAbs(overshoot) <= PullThreshold) {
        return;
    }
    const LoadingType end = overshoot > 0 ? LoadingType::Last : LoadingType::First;
    // Set before the owner is told: if it reloads at once, the loading cell must already be there
    // to be cleared.
    SetLoadingEnd(end);
    Notify(RefrashFriendList, end);
}

} // namespace kemu::ui
