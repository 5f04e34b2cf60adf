#include "ui/screens/community/paging/PlayerPages.h"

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
    const std::stop_token token = _cancel.get_token();
    SetBusy(true);
    std::optional<requests::PlayerPage> answer;
    try {
        answer =
            co_await _load->Track(FetchPage(CursorOf(page), token),
                                  [](const requests::PlayerPage& loaded) { return loaded.Items.empty(); });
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
    SetBusy(false);
    // The total is worked out once per list; later pages leave it.
    if (_totalPage == 0 && answer->TotalCount > 0) {
        _totalPage = (answer->TotalCount + OnePageNum - 1) / OnePageNum;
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
    emit filled();
}

} // namespace kemu::ui
