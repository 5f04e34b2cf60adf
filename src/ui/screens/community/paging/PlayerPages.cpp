#include "ui/screens/community/paging/PlayerPages.h"

#include <algorithm>
#include <optional>

namespace kemu::ui {

std::optional<QString> PlayerPages::CursorOf(int page)
{
    if (page <= 1) {
        return std::nullopt;
    }
    return QString::number((page - 1) * OnePageNum);
}

void PlayerPages::Clear()
{
    Cancel();
    _rows.Reset();
    _load->Reset();
    _currentPage = 1;
    _totalPage = 0;
    _flippingType = FlippingType::None;
    _pageBar->UpdatePage(_currentPage, _totalPage, _flippingType);
}

void PlayerPages::Cancel()
{
    _cancel.request_stop();
    _cancel = std::stop_source();
    SetBusy(false);
}

void PlayerPages::ClickPage(int page)
{
    if (page == _currentPage || page < 1 || page > _totalPage) {
        return;
    }
    Forget(LoadAsync(page, page > _currentPage ? FlippingType::Right : FlippingType::Left));
}

Task<> PlayerPages::LoadAsync(int page, FlippingType flipping)
{
    return LoadAsync(page, flipping, false);
}

Task<> PlayerPages::LoadAsync(int page, FlippingType flipping, bool restart)
{
    const std::stop_token token = _cancel.get_token();
    SetBusy(true);
    std::optional<requests::PlayerPage> answer;
    try {
        // An empty page past the first is no empty list: the page that takes its place tells.
        answer = co_await _load->Track(
            FetchPage(CursorOf(page), token),
            [page](const requests::PlayerPage& loaded) { return loaded.Items.empty() && page == 1; });
    } catch (...) {
        if (token.stop_requested()) {
            co_return;
        }
        SetBusy(false);
        throw;
    }
    if (!answer || token.stop_requested()) {
        co_return;
    }
    if (answer->Items.empty() && page > 1) {
        // Players have gone since the total was worked out: it is worked out again, and the last page that
        // still has players is shown.
        const int lastPage = std::max(1, PageCount(answer->TotalCount));
        if (lastPage < page) {
            co_await LoadAsync(lastPage, FlippingType::Left, true);
            co_return;
        }
        _load->Show(true);
    }
    SetBusy(false);
    // The total is worked out once per list; later pages and new searches keep it, but never below the pages
    // they have, as when the search that shrank it is cleared. An empty page says the list has changed under
    // it, and one that matches nobody offers no pages.
    if (restart || answer->Items.empty()) {
        _totalPage = PageCount(answer->TotalCount);
    } else {
        _totalPage = std::max(_totalPage, PageCount(answer->TotalCount));
    }
    _currentPage = page;
    _flippingType = flipping;
    std::vector<PlayerListItemData> rows;
    rows.reserve(answer->Items.size());
    for (const auto& item : answer->Items) {
        rows.emplace_back(item.Item);
    }
    _rows.Reset(std::move(rows));
    _pageBar->UpdatePage(_currentPage, _totalPage, _flippingType);
    if (ScrollsBack) {
        emit backToTop();
    }
}

int PlayerPages::PageCount(int totalCount)
{
    return std::max(0, (totalCount + OnePageNum - 1) / OnePageNum);
}

} // namespace kemu::ui
