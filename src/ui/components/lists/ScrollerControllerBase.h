#pragma once

#include "platform/Task.h"
#include "ui/navigation/viewmodel/RowModel.h"
#include "ui/navigation/viewmodel/ViewModel.h"

#include <QSizeF>

namespace kemu::ui {

/// Which end of the view a row is brought to.
enum class ViewAlignment
{
    Start,
    End,
};

/// The pulls of a `ScrollerList`, whatever its rows are. Derive from `ScrollerController`.
///
/// A drag past one end marks a refresh, past the other a next page; the end of a drag starts what is
/// marked, the refresh first. One load runs at a time, and marks wait for a later drag meanwhile.
class ScrollerControllerBase : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    Q_PROPERTY(kemu::ui::RowModelBase* rows READ Rows CONSTANT FINAL)
    // The height of the loading row before the first row and after the last; 0 while there is none.
    KEMU_PROPERTY(float, leadingLoadingHeight, LeadingLoadingHeight)
    KEMU_PROPERTY(float, trailingLoadingHeight, TrailingLoadingHeight)

public:
    /// Next pages at the start and the refresh at the end, as in a chat.
    bool InvertDirection = false;
    /// Raised after every pull for a next page, however it ended.
    std::function<void()> OnNextPageLoaded;

    /// For the screen's own first load; the controller calls neither.
    virtual void ShowListLoading() = 0;
    virtual void CloseListLoading() = 0;

    virtual RowModelBase* Rows() = 0;
    /// The rows of data; the loading row lies outside their numbering.
    Q_INVOKABLE virtual int GetNumberOfCells() const = 0;
    Q_INVOKABLE virtual float GetCellViewSize(int dataIndex) const = 0;
    /// The height of all rows, the loading row included.
    Q_INVOKABLE virtual float ContentSize() const;

    /// Where the row starts below the first row; the loading row before it is not counted.
    Q_INVOKABLE float RowStart(int dataIndex) const;
    /// The row that covers `offset` below the first row's start; the first or the last beyond either end.
    Q_INVOKABLE int RowAt(float offset) const;

    /// Shows the rows as they now are, at `position`: from 0, the start, to 1, the end.
    void ReDraw(float position);
    /// Shows the rows as they now are with the view's top `offset` below their start; rows that were put in
    /// or added since leave the cells of the others alone.
    void ReDrawInPlace(float offset);
    /// Brings the row to the start or the end of the view. Does nothing for a row that is not there.
    void JumpTo(int dataIndex, bool withAnimation, ViewAlignment alignment = ViewAlignment::Start);
    void JumpToLast(bool withAnimation) { JumpTo(GetNumberOfCells() - 1, withAnimation); }

    /// Where the row ends.
    float ScrollPosition(int dataIndex) const;
    float CurrentScrollPosition() const { return _scrollPosition; }
    QSizeF ViewPortSize() const { return _viewPortSize; }

    /// Called by the view. `position` is negative while the content is pulled past its start.
    Q_INVOKABLE void Scrolled(float position, float contentHeight, QSizeF viewPortSize);
    Q_INVOKABLE virtual void OnBeginDrag() { _dragging = true; }
    Q_INVOKABLE virtual void OnEndDrag();

signals:
    void redrawn(qreal position);
    void redrawnInPlace(qreal offset);
    void jumpRequested(int dataIndex, bool withAnimation, bool atEnd);

protected:
    virtual bool EnablePullToLoadNextPage() const = 0;
    virtual bool EnablePullToRefresh() const = 0;
    virtual bool HasNextPage() const = 0;
    virtual float PullToLoadNextThreshold() const { return 30; }
    virtual float PullToRefreshThreshold() const { return 50; }
    virtual bool ReplaceAllWhenLoadNext() const { return false; }

    void RemoveLoadingRow();

private:
    virtual float DataHeight() const = 0;
    /// Hands the rows to the view. With `keepsCells`, rows that were only added leave the others alone.
    virtual void Publish(bool keepsCells) = 0;
    virtual Task<> FetchRefreshedRows() = 0;
    virtual Task<> FetchNextRows() = 0;

    void AddLoadingRow(bool atEnd);
    Task<> Refresh();
    Task<> LoadNext();

    float _scrollPosition = 0;
    QSizeF _viewPortSize;
    bool _dragging = false;
    bool _loading = false;
    bool _pullToLoadNext = false;
    bool _pullToRefresh = false;
};

} // namespace kemu::ui
