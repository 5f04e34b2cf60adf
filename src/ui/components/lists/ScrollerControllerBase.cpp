/*
 * Measures a list of rows and turns drags past its ends into loads. The view reports its offset to
 * Scrolled, which only marks a pull; OnEndDrag then starts Refresh or LoadNext. Both keep _loading
 * set until the fetch has ended, show a loading row meanwhile, and hand over the rows with Publish
 * before they emit the closing redraw signal.
 */
#include "ui/components/lists/ScrollerControllerBase.h"

#include "ui/components/Notify.h"
#include "ui/components/lists/ScrollerItemData.h"

#include <algorithm>

namespace kemu::ui {

float ScrollerControllerBase::ContentSize() const
{
    return _leadingLoadingHeight + DataHeight() + _trailingLoadingHeight;
}

float ScrollerControllerBase::RowStart(int dataIndex) const
{
    float start = 0;
    for (int row = 0; row < std::min(dataIndex, GetNumberOfCells()); ++row) {
        start += GetCellViewSize(row);
    }
    return start;
}

int ScrollerControllerBase::RowAt(float offset) const
{
    const int count = GetNumberOfCells();
    float end = 0;
    for (int row = 0; row < count; ++row) {
        end += GetCellViewSize(row);
        // The comparison is strict, so a boundary belongs to the row after it: with heights 50 and
        // 80, offset 49 gives row 0 and offset 50 gives row 1.
        if (offset < end) {
            return row;
        }
    }
    return std::max(count - 1, 0);
}

void ScrollerControllerBase::ReDraw(float position)
{
    Publish(false);
    emit redrawn(std::clamp(position, 0.0F, 1.0F));
}

void ScrollerControllerBase::ReDrawInPlace(float offset)
{
    Publish(true);
    emit redrawnInPlace(offset);
}

void ScrollerControllerBase::JumpTo(int dataIndex, bool withAnimation, ViewAlignment alignment)
{
    // JumpToLast passes -1 for an empty list, which ends here.
    if (dataIndex >= 0 && dataIndex < GetNumberOfCells()) {
        emit jumpRequested(dataIndex, withAnimation, alignment == ViewAlignment::End);
    }
}

// Unlike RowStart, this counts the leading loading row and the row itself: with a loading row of
// 50 and rows of 80, row 0 gives 130.
float ScrollerControllerBase::ScrollPosition(int dataIndex) const
{
    float position = _leadingLoadingHeight;
    for (int row = 0; row <= dataIndex; ++row) {
        position += GetCellViewSize(row);
    }
    return position;
}

void ScrollerControllerBase::Scrolled(float position, float contentHeight, QSizeF viewPortSize)
{
    _scrollPosition = position;
    _viewPortSize = viewPortSize;
    if (!_dragging) {
        return;
    }

    const auto isPulled = [&](bool atEnd, float threshold) {
        if (!atEnd) {
            return position <= -threshold;
        }
        // Without `position > 0`, a list shorter than the view would count as at its end while at
        // rest.
        const bool hasReachedEnd = position > 0 && position + viewPortSize.height() >= contentHeight;
        return hasReachedEnd && position + contentHeight >= ContentSize() + threshold;
    };
    if (EnablePullToLoadNextPage() && HasNextPage() &&
        isPulled(!InvertDirection, PullToLoadNextThreshold())) {
        _pullToLoadNext = true;
    }
    if (EnablePullToRefresh() && isPulled(InvertDirection, PullToRefreshThreshold())) {
        _pullToRefresh = true;
    }
}

void ScrollerControllerBase::OnEndDrag()
{
    _dragging = false;
    if (_loading) {
        return;
    }
    // The mark is cleared as it is read, so one pull starts one load.
    if (std::exchange(_pullToRefresh, false)) {
        Forget(Refresh());
    } else if (std::exchange(_pullToLoadNext, false)) {
        Forget(LoadNext());
    }
}

void ScrollerControllerBase::AddLoadingRow(bool atEnd)
{
    if (atEnd) {
        SetTrailingLoadingHeight(LoadingItemData::ItemHeight());
    } else {
        SetLeadingLoadingHeight(LoadingItemData::ItemHeight());
    }
    Publish(true);
}

void ScrollerControllerBase::RemoveLoadingRow()
{
    SetLeadingLoadingHeight(0);
    SetTrailingLoadingHeight(0);
}

Task<> ScrollerControllerBase::Refresh()
{
    _loading = true;
    AddLoadingRow(InvertDirection);
    emit redrawn(0);

    const Task<> fetch = FetchRefreshedRows();
    // Waits for the fetch to end without throwing, so that the loading row goes and _loading is
    // cleared after a failure too; otherwise OnEndDrag would start nothing more. The last await
    // then passes the failure on.
    co_await FailureOf(fetch);

    RemoveLoadingRow();
    _loading = false;
    ReDraw(0);
    co_await fetch;
}

Task<> ScrollerControllerBase::LoadNext()
{
    _loading = true;
    AddLoadingRow(!InvertDirection);
    emit redrawn(InvertDirection ? 0 : 1);

    const Task<> fetch = FetchNextRows();
    co_await FailureOf(fetch);

    // Read after the fetch, as the list may have been scrolled meanwhile, and before Publish, as
    // the view may report another position in response.
    const float position = _scrollPosition;
    Publish(true);
    RemoveLoadingRow();
    emit redrawnInPlace(position);
    _loading = false;
    Notify(OnNextPageLoaded);
    co_await fetch;
}

} // namespace kemu::ui
