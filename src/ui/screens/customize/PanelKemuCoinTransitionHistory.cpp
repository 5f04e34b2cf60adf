/*
 * Loads the purchase history page by page and feeds it to the scroller. Each opening creates a
 * stop source, and `LoadFirstPage` links it with the screen's lifetime, fetches the first page and
 * keeps the resulting list in `_purchasedHistory`. The scroller's pulls then reach `LoadNextPage`,
 * which works on that list. Closing requests the stop, so a load under way can end as canceled.
 */
#include "ui/screens/customize/PanelKemuCoinTransitionHistory.h"

#include "application/ApplicationMemoryCache.h"
#include "platform/Cancellation.h"
#include "requests/Fetch.h"
#include "requests/shop/CoinHistoryRequests.h"
#include "ui/components/PanelUtility.h"
#include "ui/navigation/transitions/TransitionNames.h"

namespace kemu::ui {

void PanelKemuCoinTransitionHistory::OnCreated()
{
    _scroller->OnLoadNext = Callback(this, &PanelKemuCoinTransitionHistory::LoadNextPage);
}

void PanelKemuCoinTransitionHistory::OnOpen(const PanelParam& /*param*/)
{
    _cts.emplace();
    Reload();
}

void PanelKemuCoinTransitionHistory::OnClose()
{
    // Tokens already handed out share the stop state, so they still see the request after the
    // source is gone.
    if (_cts) {
        _cts->request_stop();
        _cts.reset();
    }
}

void PanelKemuCoinTransitionHistory::Reload()
{
    // Without an opening there is no token to load under, so a call after `OnClose` does nothing.
    if (_cts) {
        Forget(LoadFirstPage(_cts->get_token()));
    }
}

Task<> PanelKemuCoinTransitionHistory::LoadFirstPage(std::stop_token opening)
{
    // Its pages end with the opening or with the screen; the page loader keeps the link while it lives.
    const auto stop =
        std::make_shared<LinkedStopSource>(std::initializer_list{std::move(opening), Lifetime()});
    const std::stop_token token = stop->Token();
    // An opening starts empty: nothing of an earlier one shows or pages meanwhile.
    _purchasedHistory.reset();
    _scroller->Clear();
    _load->Reset();
    const int userId = application::ApplicationMemoryCache::LoginUser()->UserId;
    // The user's id is captured by value, so later pages are asked for the same account as the
    // first.
    auto request = std::make_shared<requests::GetKemuCoinTransitionHistory>(
        userId, PageSize, [userId, token, stop](std::optional<QString> cursor) {
            return requests::FetchAsync(std::make_shared<requests::GetKemuCoinTransitionHistoryNextPage>(
                                            userId, PageSize, std::move(cursor)),
                                        token);
        });
    const PanelUtility::LoadingScope loading;
    try {
        const auto history = co_await _load->Track(
            requests::FetchAsync(std::move(request), token), [](const std::shared_ptr<History>& list) {
                // `HasNoPage` is tested first, so that page 0 is not asked of a list without
                // pages.
                return list->HasNoPage() || list->GetPage(0).Items().empty();
            });
        // Leaves `_purchasedHistory` null, which makes `LoadNextPage` return at once.
        if (!history) {
            co_return;
        }
        _purchasedHistory = *history;
    } catch (const OperationCanceled&) {
        Console::Write(LogType::Warning, u"Load coin purchase next page canceled."_s);
        co_return;
    }
    if (!_purchasedHistory->HasNoPage()) {
        _scroller->AddNewItems(_purchasedHistory->CurrentPageItems());
    }
    _scroller->Reload();
}

Task<> PanelKemuCoinTransitionHistory::LoadNextPage()
{
    if (!_purchasedHistory || !_purchasedHistory->HasNextPage() || _loadingNext) {
        co_return;
    }
    // This copy keeps the list alive during the await, even if `LoadFirstPage` resets the member
    // meanwhile, and serves to recognise that case afterwards.
    const std::shared_ptr<History> history = _purchasedHistory;
    _loadingNext = true;
    // Clears the flag on every way out, exceptions included; otherwise one failed page would block
    // further paging.
    const auto allowNext = qScopeGuard([this] { _loadingNext = false; });
    const PanelUtility::LoadingScope loading;
    try {
        const auto page = co_await history->LoadNextAsync(true);
        // A different or null member means that the list was reloaded while this page was on its
        // way. Adding the page would mix an old list into the new one, so it is dropped.
        if (history != _purchasedHistory) {
            co_return;
        }
        std::vector<domain::KemuCoinPurchaseEvent> events;
        events.reserve(page.size());
        for (const auto& item : page) {
            events.push_back(item.Item);
        }
        // Adding only stores the purchases; the `Reload` after it turns them into rows.
        _scroller->AddNewItems(events);
        _scroller->Reload();
    } catch (const OperationCanceled&) {
        Console::Write(LogType::Warning, u"Load coin purchase next page canceled."_s);
    }
}

void PanelKemuCoinTransitionHistory::OnSwipeDown()
{
    Forget(Panels().BackAsync(Transitions::SlideDown, false));
}

} // namespace kemu::ui
